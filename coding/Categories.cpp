#include "coding/Categories.h"

#include <algorithm>
#include <utility>

#include "coding/CategoryWindow.h"
#include "coding/CodingProject.h"
#include "platform/AnsiString.h"

namespace coding {

plat::SortedStringList<TKat> Categories;
TKeyWordIndex KeyWordIndex;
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

// ---- Key-word index ----

size_t TKeyWordIndex::Common(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  return static_cast<size_t>(std::mismatch(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n), b.begin()).first -
                             a.begin());
}

std::optional<TKatKlucz> TKeyWordIndex::Find(std::string_view key) const {
  if (key.size() < 3) return std::nullopt;
  // The words that begin with key lie side by side.
  auto first = std::partition_point(words_.begin(), words_.end(), [&](const Word& w) {
    return std::string_view(text_).substr(w.offset, std::min(w.length, key.size())) < key;
  });
  auto last = std::partition_point(first, words_.end(), [&](const Word& w) {
    return w.length >= key.size() && std::string_view(text_).substr(w.offset, key.size()) == key;
  });
  if (first == last) return std::nullopt;
  const size_t i = static_cast<size_t>(first - words_.begin()), j = static_cast<size_t>(last - words_.begin());
  return TKatKlucz{WordText(i).substr(0, key.size()),
                   std::span<const TIndeks>(refs_.data() + refStarts_[i], refStarts_[j] - refStarts_[i])};
}

std::optional<TKatKlucz> TKeyWordIndex::FindShortened(std::string_view word) const {
  // The longest beginning of word that begins some word of the index begins one of the two
  // words between which word would stand.
  auto at = std::partition_point(words_.begin(), words_.end(), [&](const Word& w) {
    return std::string_view(text_).substr(w.offset, w.length) < word;
  });
  size_t common = 0;
  if (at != words_.end()) common = Common(word, WordText(static_cast<size_t>(at - words_.begin())));
  if (at != words_.begin()) common = std::max(common, Common(word, WordText(static_cast<size_t>(at - words_.begin()) - 1)));
  return Find(word.substr(0, common));
}

size_t TKeyWordIndex::AddText(std::string_view text) {
  size_t offset = text_.size();
  text_.append(text);
  return offset;
}

void TKeyWordIndex::AddWord(size_t offset, size_t length, int32_t categoryIndex) {
  if (length >= 3) met_.push_back({offset, length, categoryIndex});
}

void TKeyWordIndex::Build() {
  auto text = [this](const Met& m) { return std::string_view(text_).substr(m.offset, m.length); };
  // Of the same word, the references keep the order met.
  std::stable_sort(met_.begin(), met_.end(), [&](const Met& a, const Met& b) { return text(a) < text(b); });
  words_.clear();
  refStarts_.clear();
  refs_.clear();
  refs_.reserve(met_.size());
  keyCount_ = refCount_ = 0;
  std::string_view previous;
  for (const Met& m : met_) {
    std::string_view w = text(m);
    if (words_.empty() || w != previous) {
      // Its keys are its beginnings from 3 characters on that no word before it has.
      const size_t shared = words_.empty() ? 0 : Common(previous, w);
      keyCount_ += w.size() - std::min(w.size(), std::max<size_t>(shared, 2));
      words_.push_back({m.offset, m.length});
      refStarts_.push_back(refs_.size());
      previous = w;
    }
    refs_.emplace_back(m.category);
    refCount_ += w.size() - 2;
  }
  refStarts_.push_back(refs_.size());
  met_.clear();
  met_.shrink_to_fit();
}

namespace {

// Positions of the categories whose search flags the last search may have set, ascending.
std::vector<int32_t> flagged;

std::optional<TKatKlucz> FindKey(const std::string& word) { return KeyWordIndex.FindShortened(word); }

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

  const std::optional<TKatKlucz> key1 = FindKey(w1);
  const std::optional<TKatKlucz> key2 = FindKey(w2);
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
