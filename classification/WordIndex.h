// The word index: every word and key word of the lowest-level categories' descriptions with
// the categories in which it occurs, shown in ListBox1.
#pragma once

#include <string_view>

namespace classification {

class IndexWindow;

// Builds WordIndex afresh from the categories' Words, fills ListBox1 and sets Label2.
void RebuildWordIndex(IndexWindow& window);

// The row of the first entry of WordIndex whose Word equals word, -1 when there is none.
int FindWordIndexEntry(std::string_view word);
// The row of the first entry of WordIndex whose Word begins with prefix, -1 when there is none.
int FindWordIndexPrefix(std::string_view prefix);

}  // namespace classification
