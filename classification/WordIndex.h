// The word index: every word and key word of the lowest-level categories' descriptions with
// the categories in which it occurs, shown in ListBox1.
#pragma once

namespace classification {

class IndexWindow;

// Builds WordIndex afresh from the categories' Words, fills ListBox1 and sets Label2.
void RebuildWordIndex(IndexWindow& window);

}  // namespace classification
