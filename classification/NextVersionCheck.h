// The check that a version about to be written reads back as it is held.
#pragma once

#include <string>

namespace classification {

// What reading the version back would change, as WriteClassification would write it, as the
// next Open would read it and as the coder's reader would. The blanks that the written form
// does not keep (at the ends of a field, a run of blanks, a blank after ";", "," or ".") do
// not count.
struct TNextVersionCheck {
  // Empty when the version may be written; otherwise the message that refuses it: what either
  // reader would reject, or a description or standard mark that would come back changed,
  // naming every category at fault (the first ten and how many more).
  std::string Refusal;
  // When not refused: empty, or the question whether to write the version all the same,
  // showing each name and short label that would come back changed, fields that the window
  // cannot edit.
  std::string Question;
};

TNextVersionCheck CheckNextVersion();

}  // namespace classification
