// Sorted string list with owned objects: case-insensitive order and lookup by the locale
// collation. Adding a text already present adds nothing and keeps the existing entry.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/AnsiString.h"

namespace plat {

template <class T>
class SortedStringList {
 public:
  struct Entry {
    std::string text;
    std::string key;  // collation key of text
    std::unique_ptr<T> object;
  };

  SortedStringList() = default;
  SortedStringList(SortedStringList&&) noexcept = default;
  SortedStringList& operator=(SortedStringList&&) noexcept = default;

  int Count() const { return static_cast<int>(entries_.size()); }
  const std::string& Strings(int i) const { return entries_.at(i).text; }
  T* Objects(int i) const { return entries_.at(i).object.get(); }
  const std::string& Key(int i) const { return entries_.at(i).key; }

  // True when s is present; index is its position, or where it would be inserted.
  bool Find(std::string_view s, int& index) const { return FindKey(CollationKey(s), index); }
  bool FindKey(const std::string& key, int& index) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                               [](const Entry& e, const std::string& k) { return e.key < k; });
    index = static_cast<int>(it - entries_.begin());
    return it != entries_.end() && it->key == key;
  }
  int IndexOf(std::string_view s) const {
    int i;
    return Find(s, i) ? i : -1;
  }

  // Position of the entry for s. When s is present already, obj is destroyed and the
  // existing entry stays; *added (when given) tells which happened.
  int Add(std::string_view s, std::unique_ptr<T> obj = nullptr, bool* added = nullptr) {
    std::string key = CollationKey(s);
    int i;
    bool found = FindKey(key, i);
    if (added) *added = !found;
    if (found) return i;
    entries_.insert(entries_.begin() + i, Entry{std::string(s), std::move(key), std::move(obj)});
    return i;
  }

  // Bulk building: append without ordering, then Sort once. Sort keeps, of equal texts, the
  // one appended first, as Add in the same order would.
  void Append(std::string_view s, std::unique_ptr<T> obj = nullptr) {
    entries_.push_back(Entry{std::string(s), CollationKey(s), std::move(obj)});
  }
  void Sort() {
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    auto last = std::unique(entries_.begin(), entries_.end(),
                            [](const Entry& a, const Entry& b) { return a.key == b.key; });
    entries_.erase(last, entries_.end());
  }

  void Delete(int i) { entries_.erase(entries_.begin() + i); }
  void Clear() { entries_.clear(); }
  void Reserve(size_t n) { entries_.reserve(n); }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

// Unsorted list of owned objects in insertion order.
template <class T>
using ObjectList = std::vector<std::unique_ptr<T>>;

}  // namespace plat
