/*
 * Builds and searches the respondent chooser's list of indices into Respondents. Build fills the
 * list in ascending file order, and EntryOf relies on that order for a binary search. When every
 * respondent is listed, all_ lets EntryOf map a respondent to itself without searching. FindId is
 * a linear scan comparing trimmed IDs.
 */
#include "coding/ListedRespondents.h"

#include <algorithm>
#include <numeric>

#include "coding/DataFiles.h"

namespace coding {

TListedRespondents ListedRespondents;

namespace {

// Trim's rule (characters 0 to 32 off both ends), without a copy.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
  return s;
}

}  // namespace

void TListedRespondents::Build(bool all) {
  all_ = all;
  indices_.clear();
  // With all, entry k is respondent k, which is what EntryOf's shortcut assumes.
  if (all) {
    indices_.resize(Respondents.size());
    std::iota(indices_.begin(), indices_.end(), 0);
    return;
  }
  int32_t i = 0;
  for (const TOsoba& person : Respondents) {
    if (person.HasApplicable) indices_.push_back(i);
    ++i;
  }
}

void TListedRespondents::Clear() {
  indices_.clear();
  all_ = false;
}

int32_t TListedRespondents::EntryOf(int32_t respondent) const {
  if (respondent < 0) return -1;
  if (all_) return respondent < Count() ? respondent : -1;
  // lower_bound is valid because Build pushes indices in rising order.
  auto it = std::lower_bound(indices_.begin(), indices_.end(), respondent);
  return it != indices_.end() && *it == respondent ? static_cast<int32_t>(it - indices_.begin()) : -1;
}

int32_t TListedRespondents::FindId(std::string_view text) const {
  const std::string_view wanted = Trimmed(text);
  if (wanted.empty()) return -1;
  for (size_t k = 0; k < indices_.size(); ++k) {
    const size_t r = static_cast<size_t>(indices_[k]);
    // Indices left from a build made before Respondents shrank are skipped rather than read past
    // the end.
    if (r < Respondents.size() && Trimmed(Respondents[r].Id) == wanted) return static_cast<int32_t>(k);
  }
  return -1;
}

}  // namespace coding
