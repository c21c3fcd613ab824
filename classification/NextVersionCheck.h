// The check that a version about to be written reads back as it is held.
#pragma once

#include <string>

namespace classification {

// Reads the classification as WriteClassification would write it, as the next Open would read
// it and as the coder's reader would. Empty when both would accept it and get every category
// back as it is held, but for the blanks that the written form does not keep (at the ends of a
// field, a run of blanks, a blank after ";", "," or "."); otherwise a message that names the
// first category, in code order, that would not come back so, and why.
std::string NextVersionFault();

}  // namespace classification
