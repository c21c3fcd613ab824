#include "classification/WordIndex.h"

#include <algorithm>
#include <string>
#include <vector>

#include "classification/ClassificationModel.h"
#include "classification/IndexWindow.h"
#include "platform/AnsiString.h"

namespace classification {

namespace {

struct Scratch {
  std::vector<int32_t> last;        // per key: the category that met it last
  std::vector<uint32_t> count;      // per key: its categories
  std::vector<uint32_t> firstWord;  // per key: the word that met it first
  std::vector<uint32_t> start;      // per key: where its categories go in cats
  std::vector<int32_t> cats;        // the categories of every key, keys in order
  std::vector<std::string> codes;   // per category: its code
  std::vector<std::string> rows;    // the rows of ListBox1
};

// The work lists keep their memory from one build to the next, with room for a few new words:
// fresh memory of this size costs a page fault per page on every build.
template <class V>
void Room(V& v, size_t n) {
  if (n > v.capacity()) v.reserve(n + n / 4);
}

}  // namespace

void RebuildWordIndex(IndexWindow& window) {
  WordIndex.Clear();
  // Counting sort by the number of each interned key: a pass that counts the categories of
  // each key, a pass that puts the category numbers of all keys side by side in key order,
  // and the entries built from those runs. No look-up by text and no comparison of texts
  // per word, and memory is written in order.
  static Scratch scratch;
  const uint32_t keyCount = words::IndexKeyCount();
  for (auto* v : {&scratch.count, &scratch.firstWord, &scratch.start}) Room(*v, keyCount);
  Room(scratch.last, keyCount);
  std::vector<int32_t>& last = scratch.last;
  std::vector<uint32_t>& count = scratch.count;
  std::vector<uint32_t>& firstWord = scratch.firstWord;
  last.assign(keyCount, -1);
  count.assign(keyCount, 0);
  firstWord.resize(keyCount);
  // Calls f(category index, key, word id) once per category and key, categories in code order.
  auto forEachNewKey = [&](auto&& f) {
    for (int i = 0; i < Categories.Count(); ++i) {
      const TKatZaw& c = *Categories.Objects(i);
      if (!c.IsLowest) continue;
      for (int j = 0; j < c.Words.Count(); ++j) {
        uint32_t k = c.Words.IndexKey(j);
        // Two forms of one key word in one description count once.
        if (last[k] == i) continue;
        last[k] = i;
        f(i, k, c.Words.Id(j));
      }
    }
  };
  forEachNewKey([&](int, uint32_t k, uint32_t id) {
    if (count[k]++ == 0) firstWord[k] = id;
  });

  std::vector<uint32_t>& start = scratch.start;
  start.assign(keyCount, 0);
  uint32_t total = 0;
  const std::vector<uint32_t>& order = words::IndexKeysInOrder();
  for (uint32_t k : order) {
    start[k] = total;
    total += count[k];
  }
  std::vector<int32_t>& cats = scratch.cats;
  Room(cats, total);
  cats.resize(total);
  std::fill(last.begin(), last.end(), -1);
  forEachNewKey([&](int i, uint32_t k, uint32_t) { cats[start[k]++] = i; });

  size_t used = 0;
  for (uint32_t k : order) used += count[k] > 0;
  WordIndex.Reserve(used, total);
  // The codes side by side, read for every reference.
  std::vector<std::string>& codes = scratch.codes;
  codes.clear();
  for (const auto& c : Categories) codes.push_back(c.object->Code);
  uint32_t at = 0;
  for (size_t pos = 0; pos < order.size(); ++pos) {
    const uint32_t k = order[pos];
    if (count[k] == 0) continue;
    const common::TWordKey& key = words::IndexKeyInOrderAt(pos);
    // A plain key is its word; only a key word needs the form met first.
    WordIndex.Append(key.Marked || key.Word.empty() ? words::Text(firstWord[k]) : key.Word, key);
    for (uint32_t n = 0; n < count[k]; ++n, ++at) WordIndex.AppendRef(codes[cats[at]], cats[at]);
  }

  // The rows reuse the texts of the last build, which mostly have room for the new ones.
  std::vector<std::string>& rows = scratch.rows;
  rows.resize(WordIndex.Count());
  for (int i = 0; i < WordIndex.Count(); ++i) {
    const TSlowo& e = *WordIndex.Objects(i);
    std::string& row = rows[i];
    row.assign(e.Word);
    row += " (";
    row += plat::IntToStr(e.Refs.Count());
    row += ')';
  }
  window.SetWordIndexRows(rows);
  window.SetWordIndexCaption("List of all words and key-words (" +
                             plat::IntToStr(WordIndex.Count()) + " items)");
}

int FindWordIndexEntry(std::string_view word) {
  // Each key has one entry, and an entry's key is that of its word.
  const int i = WordIndex.IndexOf(common::WordIndexKeyParts(word));
  return i >= 0 && WordIndex.Strings(i) == word ? i : -1;
}

int FindWordIndexPrefix(std::string_view prefix) {
  // Words that begin alike need not stand together in the collation's order, so this is a
  // scan; it compares bytes in place and allocates nothing.
  for (int i = 0; i < WordIndex.Count(); ++i)
    if (WordIndex.Strings(i).starts_with(prefix)) return i;
  return -1;
}

}  // namespace classification
