#include "coding/Categories.h"

#include <algorithm>
#include <utility>

#include "coding/CategoryWindow.h"
#include "coding/CodingProject.h"
#include "platform/AnsiString.h"

namespace coding {

plat::SortedStringList<TKat> Categories;
plat::SortedStringList<TKatKlucz> KeyWordIndex;
size_t LongestKeyLength = 0;
std::vector<TIndeks> PreSelected;

TKat::TKat(std::string code) : Code(std::move(code)) {
  // The last digit other than "0" from position 2 on decides: 1204 is level 4, not 2.
  Level = 1;
  for (int k = static_cast<int>(Code.size()); k >= 2; --k) {
    if (Code[k - 1] != '0') {
      Level = k;
      break;
    }
  }
  DisplayText = std::string(2 * static_cast<size_t>(Level - 1), ' ') + Code;
}

namespace {

// Positions of the categories whose search flags the last search may have set, ascending.
std::vector<int32_t> flagged;

// The key for word, shortening it by its last character while it is no key and longer than
// 3 characters; null when none is found. The shortenings longer than every key are skipped.
const TKatKlucz* FindKey(std::string word) {
  if (word.empty()) return nullptr;
  if (LongestKeyLength > 0 && word.size() > LongestKeyLength)
    word.resize(std::max<size_t>(LongestKeyLength, 3));
  for (;;) {
    int i;
    if (KeyWordIndex.Find(word, i)) return KeyWordIndex.Objects(i);
    if (word.size() <= 3) return nullptr;
    word.pop_back();
  }
}

}  // namespace

void SearchKeyWords(const std::string& query, CategoryWindow& window) {
  std::string q = plat::AnsiUpperCase(plat::Trim(query));
  std::string w1 = q;
  std::string w2;
  size_t blank = q.find(' ');
  if (blank != std::string::npos) {
    w1 = plat::Trim(std::string_view(q).substr(0, blank));
    w2 = plat::Trim(std::string_view(q).substr(blank + 1));
  }
  if (w1.empty() && w2.empty()) return;

  const TKatKlucz* key1 = FindKey(w1);
  const TKatKlucz* key2 = FindKey(w2);
  if (!key1 && !key2) return;

  // Only categories reached through a key can carry a flag, so the flags of the last search
  // are cleared and the result is gathered over those alone, not over every category.
  const int count = Categories.Count();
  for (int32_t i : flagged) {
    if (i >= count) continue;  // left from the lists of an earlier read
    TKat* kat = Categories.Objects(i);
    kat->Selected = false;
    kat->FirstWordHit = false;
  }
  flagged.clear();
  if (key1) {
    for (const TIndeks& ref : key1->Refs) {
      TKat* kat = Categories.Objects(ref.CategoryIndex);
      if (key2)
        kat->FirstWordHit = true;
      else
        kat->Selected = true;
      flagged.push_back(ref.CategoryIndex);
    }
  }
  if (key2) {
    for (const TIndeks& ref : key2->Refs) {
      TKat* kat = Categories.Objects(ref.CategoryIndex);
      if (kat->FirstWordHit) kat->Selected = true;
    }
  }
  std::sort(flagged.begin(), flagged.end());
  flagged.erase(std::unique(flagged.begin(), flagged.end()), flagged.end());

  window.ClearPreSelectedList();
  window.ClearPreSelectedDescription();
  PreSelected.clear();
  for (int32_t i : flagged) {
    const TKat* kat = Categories.Objects(i);
    if (!kat->Selected) continue;
    window.AppendPreSelectedLine(kat->Code + " " + kat->Name);
    PreSelected.emplace_back(i);
  }
  window.DeselectCategoryList();
  window.ClearCategoryDescription();
  SelectedCategory = -1;
  window.ShowPreSelectedPage();
}

}  // namespace coding
