// The index builder's classification in memory: the categories with their descriptions, words
// and key words, the word index, the lists that mirror the window's list boxes, and the
// key-word operations on one category.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/u063skaleZaw.h"
#include "platform/StringList.h"

namespace plat {
class AtomicTextFile;
}

namespace classification {

class IndexWindow;

// A sorted list of words without objects, in the locale's case-insensitive order, each once.
// Words are interned for the whole run, each distinct text once with its sort key and its
// word-index key: descriptions are split again after every change, and the word index is
// rebuilt from these lists without computing a key again.
class WordList {
 public:
  int Count() const { return static_cast<int>(ids_.size()); }
  std::string_view Strings(int i) const {
    return std::string_view(pool_).substr(starts_[i], starts_[i + 1] - starts_[i]);
  }
  bool Contains(std::string_view word) const { return IndexOf(word) >= 0; }
  int IndexOf(std::string_view word) const;
  void Clear() {
    ids_.clear();
    keys_.clear();
    pool_.clear();
    starts_.assign(1, 0);
  }
  // Replaces the content by these words, sorted, each once; an empty word is no word.
  void Assign(const std::vector<std::string_view>& words);

  // The interned word of item i and the number of its word-index key, for the word index.
  uint32_t Id(int i) const { return ids_[i]; }
  uint32_t IndexKey(int i) const { return keys_[i]; }

 private:
  std::vector<uint32_t> ids_;
  std::vector<uint32_t> keys_;  // kept beside the words: the index build reads nothing else
  // The texts one after the other, item i from starts_[i]: a scan of the words reads them in
  // order.
  std::string pool_;
  std::vector<uint32_t> starts_ = {0};
};

// A code and an index: a category and its position in Categories, or a key word as listed
// and its position in the category's KeyWords.
class TIndeks {
 public:
  TIndeks(std::string code, int32_t index) : Code(std::move(code)), Index(index) {}
  std::string Code;
  int32_t Index;
};

// One category of the classification.
class TKatZaw {
 public:
  explicit TKatZaw(std::string code) : Code(std::move(code)) {}

  std::string Code;
  std::string Name;
  std::string ShortLabel;
  uint16_t Level = 0;  // one less than the position of the first "0" among positions 2 to 4
  bool IsLowest = true;
  bool IsMissing = false;
  bool IsNotApplicable = false;
  std::string DisplayText;  // indentation and code; ": " and the name after a clean read
  std::string Description;  // as read, with its brackets and braced parts
  WordList Words;           // distinct lower-case words of Description, brackets kept
  WordList KeyWords;        // the bracketed stems, such as [stol]

  // Words from Description; only lowest-level categories have words. Description first loses
  // from its start what its field line cannot hold (common::TidyFieldValue), so that after any
  // change (an edit, a key word removed) it is written and read back the same.
  void SplitDescription();
  // KeyWords from Words; badWord is the first word whose brackets break the pattern.
  void CheckKeyWords(std::string& badWord);
  // Appends the key words to ListBox4 or ListBox5 and their mirror list.
  void ShowKeyWords(int target, IndexWindow& window);
  // Marks word where it begins a word of Description, else appends it in braces. True when
  // the description changed.
  bool AddKeyWord(const std::string& word);
  // Takes the brackets off word and drops its braced addition. True when it changed.
  bool RemoveKeyWord(const std::string& word);
  // The category has the word, or a word that begins with it or with it bracketed.
  bool KeyWordApplies(const std::string& word) const;
};

// The categories of one word-index entry, in code order, each once: a run of the references
// that the word index holds for all its entries side by side.
class RefList {
 public:
  int Count() const { return static_cast<int>(count_); }
  const std::string& Strings(int i) const { return Objects(i)->Code; }
  const TIndeks* Objects(int i) const { return &(*pool_)[start_ + static_cast<uint32_t>(i)]; }
  int IndexOf(std::string_view code) const;
  const TIndeks* begin() const { return count_ ? Objects(0) : nullptr; }
  const TIndeks* end() const { return count_ ? Objects(0) + count_ : nullptr; }

 private:
  friend class WordIndexList;
  const std::vector<TIndeks>* pool_ = nullptr;
  uint32_t start_ = 0;
  uint32_t count_ = 0;
};

// One entry of the word index.
class TSlowo {
 public:
  explicit TSlowo(std::string word);
  TSlowo(std::string word, common::TWordKey key);  // key already known
  // The word without brackets and whether it had any. The mark stays outside the text, so a
  // key word never meets a plain word that ends in some odd byte.
  common::TWordKey Key;
  std::string Word;  // the first form met, such as [stol]arz
  RefList Refs;
};

// The word index: entries in the order of their keys, one per row of ListBox1. It owns its
// entries, and a rebuild replaces every one of them.
class WordIndexList {
 public:
  WordIndexList() = default;
  WordIndexList(const WordIndexList&) = delete;  // the entries refer to refs_
  WordIndexList& operator=(const WordIndexList&) = delete;

  int Count() const { return static_cast<int>(entries_.size()); }
  const TSlowo* Objects(int i) const { return &entries_.at(i); }
  TSlowo* Objects(int i) { return &entries_.at(i); }
  const std::string& Strings(int i) const { return entries_.at(i).Word; }
  // Position of the entry under key, -1 when there is none.
  int IndexOf(const common::TWordKey& key) const;
  // Frees every entry and reference; the memory stays for the next build.
  void Clear() {
    entries_.clear();
    refs_.clear();
  }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // Building: entries come in key order, and the references of each right after it.
  // With room to spare: a few new words after an edit then need no fresh memory.
  void Reserve(size_t entries, size_t refs) {
    if (entries > entries_.capacity()) entries_.reserve(entries + entries / 4);
    if (refs > refs_.capacity()) refs_.reserve(refs + refs / 4);
  }
  TSlowo& Append(std::string word, common::TWordKey key) {
    TSlowo& e = entries_.emplace_back(std::move(word), std::move(key));
    e.Refs.pool_ = &refs_;
    e.Refs.start_ = static_cast<uint32_t>(refs_.size());
    return e;
  }
  // A category of the entry appended last, after every one it has.
  void AppendRef(const std::string& code, int32_t index) {
    refs_.emplace_back(code, index);
    ++entries_.back().Refs.count_;
  }

 private:
  std::vector<TSlowo> entries_;  // held by value, and so are the references: no allocation
  std::vector<TIndeks> refs_;    // per entry or reference on a rebuild
};

// The module state, shared by the reader, the writer and the window.
extern plat::SortedStringList<TKatZaw> Categories;
extern std::vector<std::string> HeaderLines;
extern std::string BaseName;  // the opened version file without its extension
extern int32_t Version;
extern bool Modified;
extern std::string MissingCode;
extern std::string NotApplicableCode;
extern WordIndexList WordIndex;
extern plat::ObjectList<TIndeks> ListBox2Refs;
extern plat::ObjectList<TIndeks> ListBox3Refs;
extern plat::ObjectList<TIndeks> ListBox4Refs;
extern plat::ObjectList<TIndeks> ListBox5Refs;

// New empty Categories and HeaderLines.
void CreateClassificationLists();
// Files written from the model begin with the first WrittenHeaderLineCount() of HeaderLines:
// every line but the last, and the last one when it is not empty.
size_t WrittenHeaderLineCount();
void WriteHeaderLines(plat::AtomicTextFile& f);
// The name after the last folder separator; the path itself when it has none.
std::string FileNameOnly(const std::string& path);

// The interned words behind every WordList.
namespace words {
const std::string& Text(uint32_t id);
const std::string& SortKey(uint32_t id);
// The word-index key of the word, as a number of its own: equal keys, equal numbers.
uint32_t IndexKeyOf(uint32_t id);
uint32_t IndexKeyCount();
const common::TWordKey& IndexKeyAt(uint32_t key);
// Every index key number in key order (case-insensitive collation of the text, a marked key
// right after the same unmarked one and before every longer key).
const std::vector<uint32_t>& IndexKeysInOrder();
// The key at that position of IndexKeysInOrder().
const common::TWordKey& IndexKeyInOrderAt(size_t position);
}  // namespace words

}  // namespace classification
