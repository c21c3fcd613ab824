// Which answers are still to code (applicable and without a code): one bit per respondent for
// each occupation variable, and their number. The searches for the next answer to code pass
// over coded stretches 64 respondents at a time instead of visiting a million answers, and the
// number needs no pass. Built when the survey data are read; whoever changes an answer's code
// or applicability afterwards calls Update.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace coding {

class TToCodeIndex {
 public:
  // From Respondents and Variables.
  void Build();
  // Built for as many respondents and variables as there are now.
  bool Fits() const;
  // Answer v of respondent r may have changed.
  void Update(int32_t r, int32_t v);

  int32_t Count() const { return count_; }
  bool IsToCode(int32_t r, int32_t v) const;
  // The first answer to code after answer v of respondent r in answer order (respondents in
  // file order, within one the order of Variables); v = -1 starts before r's first answer.
  // False, r and v unchanged, when there is none.
  bool NextInAnswerOrder(int32_t& r, int32_t& v) const;
  // The first respondent after r whose answer v is to code; false, r unchanged, when none.
  bool NextInField(int32_t& r, int32_t v) const;

 private:
  // The first set bit at or after position from, or size_ when none.
  size_t NextSet(const std::vector<uint64_t>& bits, size_t from) const;
  size_t size_ = 0;
  std::vector<std::vector<uint64_t>> bits_;  // [variable][respondent / 64]
  int32_t count_ = 0;
};

extern TToCodeIndex AnswersToCode;

}  // namespace coding
