// The index builder's writer of the next version of the classification file.
#pragma once

#include <string>

namespace plat {
class IDialogs;
}

namespace classification {

// Writes HeaderLines and every category to fileName, replacing it only once the whole file is
// written, then confirms in a message box. Input/output errors propagate as plat::IOError,
// with no message and the earlier file of that name untouched.
void WriteClassification(const std::string& fileName, plat::IDialogs& dialogs);

// The bytes that WriteClassification writes.
std::string ClassificationFileText();

}  // namespace classification
