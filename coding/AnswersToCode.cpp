/*
 * Keeps a bit index of answers still to code, in step with Respondents. Build fills it from every
 * respondent's occupation answers, and Update flips a single bit when one answer changes,
 * adjusting the count. The searches read the bits 64 at a time. Fits reports whether the index
 * still matches the current numbers of respondents and variables. Each variable owns a row of
 * words, with respondent r at bit r % 64 of word r / 64.
 */
#include "coding/AnswersToCode.h"

#include <algorithm>
#include <bit>

#include "coding/CodingProject.h"
#include "coding/DataFiles.h"

namespace coding {

TToCodeIndex AnswersToCode;

namespace {

bool ToCode(const TZawod& answer) { return answer.Applicable && !answer.HasCode(); }

}  // namespace

void TToCodeIndex::Build() {
  size_ = Respondents.size();
  // Rounded up, so 130 respondents need (130 + 63) / 64 = 3 words. The bits past size_ stay zero,
  // so a search never lands on them.
  const size_t words = (size_ + 63) / 64;
  bits_.assign(Variables.size(), std::vector<uint64_t>(words, 0));
  count_ = 0;
  FetchAhead fetch;
  size_t r = 0;
  for (const TOsoba& person : Respondents) {
    fetch.Step();
    // Answers beyond the number of variables are not indexed, and when a respondent has fewer
    // answers the missing bits stay clear.
    const size_t answers = std::min(person.Occupations.size(), bits_.size());
    for (size_t v = 0; v < answers; ++v) {
      if (!ToCode(person.Occupations[v])) continue;
      bits_[v][r / 64] |= uint64_t{1} << (r % 64);
      ++count_;
    }
    ++r;
  }
}

bool TToCodeIndex::Fits() const { return size_ == Respondents.size() && bits_.size() == Variables.size(); }

void TToCodeIndex::Update(int32_t r, int32_t v) {
  // Out-of-range positions are ignored, including respondents added after Build.
  if (r < 0 || v < 0 || static_cast<size_t>(r) >= size_ || static_cast<size_t>(v) >= bits_.size()) return;
  const TOsoba& person = Respondents[static_cast<size_t>(r)];
  if (static_cast<size_t>(v) >= person.Occupations.size()) return;
  uint64_t& word = bits_[static_cast<size_t>(v)][static_cast<size_t>(r) / 64];
  const uint64_t bit = uint64_t{1} << (static_cast<size_t>(r) % 64);
  const bool now = ToCode(person.Occupations[static_cast<size_t>(v)]);
  // The bit flips only on a real change, so repeated Updates for the same answer keep count_
  // exact.
  if (now == ((word & bit) != 0)) return;
  word ^= bit;
  count_ += now ? 1 : -1;
}

bool TToCodeIndex::IsToCode(int32_t r, int32_t v) const {
  if (r < 0 || v < 0 || static_cast<size_t>(r) >= size_ || static_cast<size_t>(v) >= bits_.size()) return false;
  return (bits_[static_cast<size_t>(v)][static_cast<size_t>(r) / 64] >> (static_cast<size_t>(r) % 64)) & 1;
}

size_t TToCodeIndex::NextSet(const std::vector<uint64_t>& bits, size_t from) const {
  if (from >= size_) return size_;
  size_t w = from / 64;
  // The mask drops the bits below from: for from = 70, word 1 loses bits 0 to 5.
  uint64_t word = bits[w] & (~uint64_t{0} << (from % 64));
  while (word == 0) {
    if (++w == bits.size()) return size_;
    word = bits[w];
  }
  // For example, when word 1's lowest set bit is 3, the result is 64 + 3 = 67.
  return w * 64 + static_cast<size_t>(std::countr_zero(word));
}

bool TToCodeIndex::NextInAnswerOrder(int32_t& r, int32_t& v) const {
  if (r < 0 || static_cast<size_t>(r) >= size_) return false;
  const int32_t variables = static_cast<int32_t>(bits_.size());
  // The max makes v = -1 start at variable 0.
  for (int32_t k = std::max(v + 1, 0); k < variables; ++k) {
    if (IsToCode(r, k)) {
      v = k;
      return true;
    }
  }
  // The nearest later respondent over all variables; of equals the first variable.
  size_t best = size_;
  int32_t bestVariable = -1;
  for (int32_t k = 0; k < variables; ++k) {
    const size_t next = NextSet(bits_[static_cast<size_t>(k)], static_cast<size_t>(r) + 1);
    // The strict < keeps the lowest variable among equal respondents.
    if (next < best) {
      best = next;
      bestVariable = k;
    }
  }
  if (bestVariable < 0) return false;
  r = static_cast<int32_t>(best);
  v = bestVariable;
  return true;
}

bool TToCodeIndex::NextInField(int32_t& r, int32_t v) const {
  // r = -1 is allowed, so the search starts at respondent 0.
  if (r < -1 || v < 0 || static_cast<size_t>(v) >= bits_.size()) return false;
  const size_t next = NextSet(bits_[static_cast<size_t>(v)], static_cast<size_t>(r + 1));
  if (next >= size_) return false;
  r = static_cast<int32_t>(next);
  return true;
}

}  // namespace coding
