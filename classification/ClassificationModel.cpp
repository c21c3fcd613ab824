#include "classification/ClassificationModel.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <unordered_map>

#include "classification/IndexWindow.h"
#include "common/ClassificationFormat.h"
#include "platform/AnsiString.h"
#include "platform/TextFile.h"

namespace classification {

plat::SortedStringList<TKatZaw> Categories;
std::vector<std::string> HeaderLines;
std::string BaseName;
int32_t Version = -1;
bool Modified = false;
std::string MissingCode;
std::string NotApplicableCode;
WordIndexList WordIndex;
plat::ObjectList<TIndeks> ListBox2Refs;
plat::ObjectList<TIndeks> ListBox3Refs;
plat::ObjectList<TIndeks> ListBox4Refs;
plat::ObjectList<TIndeks> ListBox5Refs;

namespace {

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using TextIds = std::unordered_map<std::string, uint32_t, TextHash, std::equal_to<>>;

struct InternedWord {
  std::string text;
  std::string sortKey;  // collation key of text
  uint32_t indexKey;
};

struct InternedKey {
  common::TWordKey key;
  std::string sortKey;  // collation key of key.Word
};

// Every word and every word-index key met in this run. Deques keep references stable.
struct Dictionary {
  std::deque<InternedWord> words;
  TextIds wordIds;
  std::deque<InternedKey> keys;
  TextIds plainKeyIds, markedKeyIds;
  std::vector<uint32_t> keysInOrder;  // the first keysInOrder.size() keys, sorted
  // The same keys, copied in that order: the index build reads them one after the other.
  std::vector<common::TWordKey> keyCopiesInOrder;
};

Dictionary& Dict() {
  static Dictionary d;
  return d;
}

bool KeyLess(const InternedKey& a, const InternedKey& b) {
  int c = a.sortKey.compare(b.sortKey);
  return c < 0 || (c == 0 && !a.key.Marked && b.key.Marked);
}

uint32_t InternKey(common::TWordKey key, const InternedWord& word) {
  Dictionary& d = Dict();
  TextIds& ids = key.Marked ? d.markedKeyIds : d.plainKeyIds;
  auto it = ids.find(key.Word);
  if (it != ids.end()) return it->second;
  uint32_t id = static_cast<uint32_t>(d.keys.size());
  std::string sortKey = key.Word == word.text ? word.sortKey : plat::CollationKey(key.Word);
  ids.emplace(key.Word, id);
  d.keys.push_back(InternedKey{std::move(key), std::move(sortKey)});
  return id;
}

uint32_t FindWord(std::string_view text) {
  const Dictionary& d = Dict();
  auto it = d.wordIds.find(text);
  return it == d.wordIds.end() ? UINT32_MAX : it->second;
}

uint32_t InternWord(std::string_view text) {
  Dictionary& d = Dict();
  auto it = d.wordIds.find(text);
  if (it != d.wordIds.end()) return it->second;
  uint32_t id = static_cast<uint32_t>(d.words.size());
  d.words.push_back(InternedWord{std::string(text), plat::CollationKey(text), 0});
  InternedWord& w = d.words.back();
  w.indexKey = InternKey(common::WordIndexKeyParts(text), w);
  d.wordIds.emplace(w.text, id);
  return id;
}

bool HasBracket(std::string_view s) { return s.find_first_of("[]") != std::string_view::npos; }

}  // namespace

namespace words {
const std::string& Text(uint32_t id) { return Dict().words[id].text; }
const std::string& SortKey(uint32_t id) { return Dict().words[id].sortKey; }
uint32_t IndexKeyOf(uint32_t id) { return Dict().words[id].indexKey; }
uint32_t IndexKeyCount() { return static_cast<uint32_t>(Dict().keys.size()); }
const common::TWordKey& IndexKeyAt(uint32_t key) { return Dict().keys[key].key; }

const std::vector<uint32_t>& IndexKeysInOrder() {
  Dictionary& d = Dict();
  size_t done = d.keysInOrder.size();
  if (done < d.keys.size()) {
    // Keys met since the last call are sorted alone and merged in.
    auto less = [&d](uint32_t a, uint32_t b) { return KeyLess(d.keys[a], d.keys[b]); };
    for (size_t k = done; k < d.keys.size(); ++k) d.keysInOrder.push_back(static_cast<uint32_t>(k));
    std::sort(d.keysInOrder.begin() + static_cast<ptrdiff_t>(done), d.keysInOrder.end(), less);
    std::inplace_merge(d.keysInOrder.begin(), d.keysInOrder.begin() + static_cast<ptrdiff_t>(done),
                       d.keysInOrder.end(), less);
    d.keyCopiesInOrder.clear();
    d.keyCopiesInOrder.reserve(d.keysInOrder.size());
    for (uint32_t k : d.keysInOrder) d.keyCopiesInOrder.push_back(d.keys[k].key);
  }
  return d.keysInOrder;
}

const common::TWordKey& IndexKeyInOrderAt(size_t position) {
  return Dict().keyCopiesInOrder[position];
}
}  // namespace words

// ---- WordList ----

int WordList::IndexOf(std::string_view word) const {
  // Look-up ignores letter case, as in every sorted list; the words are held in lower case.
  uint32_t id = FindWord(word);
  if (id == UINT32_MAX) id = FindWord(plat::AnsiLowerCase(word));
  if (id == UINT32_MAX) return -1;
  const std::string& key = words::SortKey(id);
  auto it = std::lower_bound(ids_.begin(), ids_.end(), key, [](uint32_t a, const std::string& k) {
    return words::SortKey(a) < k;
  });
  return it != ids_.end() && *it == id ? static_cast<int>(it - ids_.begin()) : -1;
}

void WordList::Assign(const std::vector<std::string_view>& words) {
  ids_.clear();
  ids_.reserve(words.size());
  for (std::string_view w : words)
    if (!w.empty()) ids_.push_back(InternWord(w));
  std::stable_sort(ids_.begin(), ids_.end(),
                   [](uint32_t a, uint32_t b) { return words::SortKey(a) < words::SortKey(b); });
  // Texts that the collation calls equal are one entry; the first one stays.
  ids_.erase(std::unique(ids_.begin(), ids_.end(),
                         [](uint32_t a, uint32_t b) {
                           return a == b || words::SortKey(a) == words::SortKey(b);
                         }),
             ids_.end());
  keys_.clear();
  pool_.clear();
  starts_.assign(1, 0);
  keys_.reserve(ids_.size());
  starts_.reserve(ids_.size() + 1);
  for (uint32_t id : ids_) {
    keys_.push_back(words::IndexKeyOf(id));
    pool_ += words::Text(id);
    starts_.push_back(static_cast<uint32_t>(pool_.size()));
  }
}

// ---- RefList, TSlowo, WordIndexList ----

int RefList::IndexOf(std::string_view code) const {
  // Codes are digits, whose collation is plain character order.
  auto it = std::lower_bound(begin(), end(), code,
                             [](const TIndeks& r, std::string_view c) { return r.Code < c; });
  return it != end() && it->Code == code ? static_cast<int>(it - begin()) : -1;
}

TSlowo::TSlowo(std::string word) : Key(common::WordIndexKeyParts(word)), Word(std::move(word)) {}
TSlowo::TSlowo(std::string word, common::TWordKey key)
    : Key(std::move(key)), Word(std::move(word)) {}

int WordIndexList::IndexOf(const common::TWordKey& key) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].Key.Marked == key.Marked && entries_[i].Key.Word == key.Word)
      return static_cast<int>(i);
  return -1;
}

// ---- TKatZaw ----

void TKatZaw::SplitDescription() {
  common::TidyFieldValue(Description);
  if (!IsLowest) return;
  std::string t = common::PunctuationToSpaces(Description);
  size_t n = 0;
  for (char c : t)
    if (c != '{' && c != '}') t[n++] = plat::AnsiLowerChar(c);
  t.resize(n);
  // Splitting at each blank and passing over empty pieces gives the words that collapsing
  // the blank runs first would give.
  std::vector<std::string_view> found;
  std::string_view rest(t);
  while (!rest.empty()) {
    size_t blank = rest.find(' ');
    std::string_view p = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    if (p.empty()) continue;
    found.push_back(p);
    size_t close = p.find(']');
    if (p.front() == '[' && close != std::string_view::npos && close + 1 < p.size())
      found.push_back(p.substr(0, close + 1));
  }
  Words.Assign(found);
}

void TKatZaw::CheckKeyWords(std::string& badWord) {
  badWord.clear();
  if (!IsLowest) return;
  std::vector<std::string_view> keys;
  for (int i = 0; i < Words.Count(); ++i) {
    std::string_view w = Words.Strings(i);
    if (!HasBracket(w)) continue;
    size_t close = w.find(']');
    bool bad = w.front() != '[' || close == std::string::npos ||
               std::count(w.begin(), w.end(), '[') > 1 || std::count(w.begin(), w.end(), ']') > 1 ||
               close == 1;
    if (bad) {
      badWord = w;
      break;
    }
    keys.push_back(w.substr(0, close + 1));
  }
  KeyWords.Assign(keys);
}

void TKatZaw::ShowKeyWords(int target, IndexWindow& window) {
  if (target != 4 && target != 5) return;
  plat::ObjectList<TIndeks>& refs = target == 4 ? ListBox4Refs : ListBox5Refs;
  for (int i = 0; i < KeyWords.Count(); ++i) {
    std::string k(KeyWords.Strings(i));
    window.AppendKeyWordRow(target, k);
    refs.push_back(std::make_unique<TIndeks>(std::move(k), i));
  }
}

bool TKatZaw::AddKeyWord(const std::string& word) {
  const std::string w = plat::Trim(word);
  // An empty word occurs everywhere and marks nothing.
  if (w.empty()) return false;
  const std::string wl = plat::AnsiLowerCase(w);
  std::string d = Description;
  // The search copy stands position for position with d.
  std::string s = plat::AnsiLowerCase(common::PunctuationToSpaces(Description));
  bool present = s.find("[" + wl + "]") != std::string::npos;
  bool result = false;
  // Each search goes on after the occurrence just handled: a word such as "[" would
  // otherwise find itself again in the bracket just inserted.
  size_t from = 0;
  for (size_t p; (p = s.find(wl, from)) != std::string::npos;) {
    // Only the description's own characters, with the brackets put in so far, decide where a
    // word starts: a mark right after an occurrence left alone would stand inside a word.
    bool startsWord = p == 0 || s[p - 1] == ' ';
    if (!startsWord) {
      from = p + wl.size();
      continue;
    }
    s.insert(p, 1, '[');
    d.insert(p, 1, '[');
    s.insert(p + wl.size() + 1, 1, ']');
    d.insert(p + wl.size() + 1, 1, ']');
    present = result = true;
    from = p + wl.size() + 2;
  }
  if (!present) {
    d += " {[" + w + "]}";
    result = true;
  }
  Description = std::move(d);
  SplitDescription();
  std::string unused;
  CheckKeyWords(unused);
  return result;
}

bool TKatZaw::RemoveKeyWord(const std::string& word) {
  if (Description.empty()) return false;
  std::string k = "[";
  k += plat::AnsiLowerCase(plat::Trim(word));
  k += ']';
  if (!Words.Contains(k)) return false;
  std::string d = Description;
  std::string s = plat::AnsiLowerCase(common::PunctuationToSpaces(Description));
  bool changed = false;
  const std::string braced = "{" + k + "}";
  size_t q = s.find(braced);
  if (q != std::string::npos) {
    s.erase(q, braced.size());
    d.erase(q, braced.size());
    changed = true;
  }
  // Every round takes two characters away, so this ends.
  while ((q = s.find(k)) != std::string::npos) {
    size_t close = q + k.size() - 1;
    s.erase(close, 1);
    d.erase(close, 1);
    s.erase(q, 1);
    d.erase(q, 1);
    changed = true;
  }
  if (changed) {
    Description = std::move(d);
    SplitDescription();
    std::string unused;
    CheckKeyWords(unused);
  }
  return changed;
}

bool TKatZaw::KeyWordApplies(const std::string& word) const {
  const std::string w = plat::AnsiLowerCase(plat::Trim(word));
  if (w.empty()) return false;
  if (Words.Contains(w)) return true;
  for (int i = 0; i < Words.Count(); ++i) {
    std::string_view e = Words.Strings(i);
    if (e.starts_with(w) || (e.starts_with('[') && e.substr(1).starts_with(w))) return true;
  }
  return false;
}

// ---- Module ----

void CreateClassificationLists() {
  Categories.Clear();
  HeaderLines.clear();
}

size_t WrittenHeaderLineCount() {
  size_t n = HeaderLines.size();
  return n > 0 && HeaderLines[n - 1].empty() ? n - 1 : n;
}

void WriteHeaderLines(plat::AtomicTextFile& f) {
  for (size_t i = 0; i < WrittenHeaderLineCount(); ++i) f.WriteLine(HeaderLines[i]);
}

std::string FileNameOnly(const std::string& path) {
  // Folders are separated by "/" here; a name written with backslashes is cut there too.
  size_t p = path.find_last_of("/\\");
  return p == std::string::npos ? path : path.substr(p + 1);
}

}  // namespace classification
