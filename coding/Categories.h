// The coder's classification in memory: categories in code order, the key-word index that
// leads from a word, a word stem or a code prefix to the categories carrying it, and the
// pre-selection shown by the last search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/StringList.h"

namespace coding {

class CategoryWindow;

// One category of the classification.
class TKat {
 public:
  explicit TKat(std::string code);

  bool Selected = false;      // listed by the last search that found a word
  bool FirstWordHit = false;  // scratch of a two-word search
  std::string Code;
  std::string Name;
  std::string ShortLabel;
  bool IsMissing = false;
  bool IsNotApplicable = false;
  std::string DisplayText;  // indentation and code; ": " and the name once a read is accepted
  int32_t Level = 1;        // position of the last digit other than "0" (from 2 on), else 1
  bool IsLowest = true;     // cleared by the reader for categories that turn out to be groups
  std::string Description;  // cleaned of braced parts, brackets and double blanks
};

// A reference to one category: its position in Categories.
class TIndeks {
 public:
  explicit TIndeks(int32_t categoryIndex) : CategoryIndex(categoryIndex) {}
  int32_t CategoryIndex;
};

// One key of the key-word index. Refs holds one entry per time the key was met in a
// category, in the order met; a category may stand there several times. The entries are
// held by value: there are hundreds of thousands of them and nothing refers to one alone.
class TKatKlucz {
 public:
  explicit TKatKlucz(std::string key) : Key(std::move(key)) {}
  std::string Key;  // upper case, at least 3 characters, may hold blanks
  std::vector<TIndeks> Refs;
};

// Rebuilt by every classification read; positions stay fixed until the next read.
extern plat::SortedStringList<TKat> Categories;
extern plat::SortedStringList<TKatKlucz> KeyWordIndex;
// The length of the longest key of KeyWordIndex, set together with it (0 = not known): a
// longer word cannot be a key, so a search starts shortening a word there. A selected text of
// thousands of characters is searched at every move of the mouse.
extern size_t LongestKeyLength;
// Entry i names the category of line i of the pre-selected list.
extern std::vector<TIndeks> PreSelected;

// Lists the categories that carry the query's one or two words (each shortened down to 3
// characters until it is a key) on the pre-selected page, in code order. When neither word
// leads to a key nothing changes.
void SearchKeyWords(const std::string& query, CategoryWindow& window);

}  // namespace coding
