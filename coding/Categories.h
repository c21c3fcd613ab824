// The coder's classification in memory: categories in code order, the key-word index that
// leads from a word, a word stem or a code prefix to the categories carrying it, and the
// pre-selection shown by the last search.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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

// One key of the key-word index as a look-up finds it. Refs holds one entry per time the key
// was met in a category; a category may stand there several times. Both are views into the
// index, valid until the next read.
class TKatKlucz {
 public:
  std::string_view Key;  // upper case, at least 3 characters, may hold blanks
  std::span<const TIndeks> Refs;
};

// The key-word index. Its words are the upper-case key words of the descriptions and the
// codes; its keys are every beginning of 3 characters or more of a word, and a key leads to
// the categories of every word that begins with it. The words are held once each, in byte
// order, as parts of the descriptions' own text, with their references side by side: a key is
// found as the beginning of the words around it, so memory grows with the file, not with the
// square of a key word's length, and each look-up is a binary search. (Keys and queries are in
// upper case, where the locale's comparison without regard to case is plain equality.)
class TKeyWordIndex {
 public:
  // The key, when it is one.
  std::optional<TKatKlucz> Find(std::string_view key) const;
  // The key that word leads to: word itself when it is a key, else word shortened by its last
  // character while it is no key and longer than 3 characters; none when no such key exists.
  std::optional<TKatKlucz> FindShortened(std::string_view word) const;
  int Count() const { return static_cast<int>(keyCount_); }  // keys
  void Clear() { *this = TKeyWordIndex(); }
  size_t RefCount() const { return refCount_; }              // references over all keys
  size_t TextBytes() const { return text_.size(); }          // the text the words are held in
  // Every key in byte order with its references. A word yields as many keys as it has
  // characters: for tests and small files.
  template <class F>
  void ForEachKey(F&& f) const {
    for (size_t i = 0; i < words_.size(); ++i) {
      std::string_view w = WordText(i);
      for (size_t len = std::max<size_t>(3, i > 0 ? Common(WordText(i - 1), w) + 1 : 0); len <= w.size(); ++len)
        f(*Find(w.substr(0, len)));
    }
  }

  // Building: the text that the key words of one category are parts of (returns where it is
  // held), then each key word met in that category, in order; then Build once.
  size_t AddText(std::string_view text);
  void AddWord(size_t offset, size_t length, int32_t categoryIndex);
  void Build();

 private:
  struct Word {
    size_t offset, length;
  };
  std::string_view WordText(size_t i) const { return std::string_view(text_).substr(words_[i].offset, words_[i].length); }
  static size_t Common(std::string_view a, std::string_view b);  // length of the common beginning
  std::string text_;
  std::vector<Word> words_;        // in byte order, each once
  std::vector<size_t> refStarts_;  // word i's references: refs_[refStarts_[i], refStarts_[i + 1])
  std::vector<TIndeks> refs_;
  struct Met {
    size_t offset, length;
    int32_t category;
  };
  std::vector<Met> met_;  // while building
  size_t keyCount_ = 0, refCount_ = 0;
};

// Rebuilt by every classification read; positions stay fixed until the next read.
extern plat::SortedStringList<TKat> Categories;
extern TKeyWordIndex KeyWordIndex;
// Entry i names the category of line i of the pre-selected list.
extern std::vector<TIndeks> PreSelected;

// Lists the categories that carry the query's one or two words (each shortened down to 3
// characters until it is a key) on the pre-selected page, in code order. When neither word
// leads to a key nothing changes.
void SearchKeyWords(const std::string& query, CategoryWindow& window);

}  // namespace coding
