// The respondents that the respondent chooser ComboBox1 lists: one list of indices into
// Respondents, in file order, computed after the survey data are read and after each change of
// the first option, and handed to the window in one call, which shows a model over it. A
// million respondents are never appended one by one.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace coding {

class TListedRespondents {
 public:
  // Every respondent (all), or those whose HasApplicable is true.
  void Build(bool all);
  void Clear();

  // Entry k stands for respondent Indices()[k]; ascending.
  const std::vector<int32_t>& Indices() const { return indices_; }
  int32_t Count() const { return static_cast<int32_t>(indices_.size()); }
  // The entry that stands for respondent, -1 when it is not listed.
  int32_t EntryOf(int32_t respondent) const;
  // The first entry whose respondent's Id equals text, blanks and control characters at both
  // ends of either ignored; -1 when none does (also for an empty text).
  int32_t FindId(std::string_view text) const;

 private:
  std::vector<int32_t> indices_;
  bool all_ = false;
};

extern TListedRespondents ListedRespondents;

}  // namespace coding
