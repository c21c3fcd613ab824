#include "classification/WordIndex.h"

#include <memory>
#include <string>
#include <vector>

#include "classification/ClassificationModel.h"
#include "classification/IndexWindow.h"
#include "platform/AnsiString.h"

namespace classification {

void RebuildWordIndex(IndexWindow& window) {
  WordIndex.Clear();
  // Entries are gathered by the number of their interned key and put in key order at the end:
  // no look-up by text and no comparison of texts per word.
  std::vector<int32_t> slot(words::IndexKeyCount(), -1);
  std::vector<std::unique_ptr<TSlowo>> found;
  for (int i = 0; i < Categories.Count(); ++i) {
    const TKatZaw& c = *Categories.Objects(i);
    if (!c.IsLowest) continue;
    for (int j = 0; j < c.Words.Count(); ++j) {
      uint32_t id = c.Words.Id(j);
      const std::string& w = words::Text(id);
      if (w.empty()) continue;
      uint32_t k = words::IndexKeyOf(id);
      if (slot[k] < 0) {
        slot[k] = static_cast<int32_t>(found.size());
        found.push_back(std::make_unique<TSlowo>(w, words::IndexKeyAt(k)));
      }
      found[slot[k]]->Refs.Add(c.Code, i);
    }
  }
  WordIndex.Reserve(found.size());
  for (uint32_t k : words::IndexKeysInOrder())
    if (k < slot.size() && slot[k] >= 0) WordIndex.Append(std::move(found[slot[k]]));

  std::vector<std::string> rows;
  rows.reserve(WordIndex.Count());
  for (const auto& e : WordIndex)
    rows.push_back(e->Word + " (" + plat::IntToStr(e->Refs.Count()) + ")");
  window.SetWordIndexRows(std::move(rows));
  window.SetWordIndexCaption("List of all words and key-words (" +
                             plat::IntToStr(WordIndex.Count()) + " items)");
}

}  // namespace classification
