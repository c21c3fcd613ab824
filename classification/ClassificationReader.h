// The index builder's reader and checker of a classification version file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {
class IDialogs;
}

namespace classification {

class IndexWindow;

// The error entries of the last read, in the order found.
extern std::vector<std::string> ClassificationErrors;
void AddClassificationError(const std::string& entry);

// Reads and checks the file into the model. On faults writes the error listing BaseName +
// ".i" + the version, shows the errors on the error page and in a message box and returns
// false; otherwise completes the display texts, opens the working panels and returns true.
// Input/output errors propagate as plat::IOError: from reading the file with the window
// unchanged, from writing the listing once the errors are on the error page.
bool ReadClassification(const std::string& fileName, IndexWindow& window, plat::IDialogs& dialogs);

// The reading and checking alone, of the bytes of a file: fills the model and
// ClassificationErrors and tells whether the text is free of faults. Shows and writes nothing.
bool ReadClassificationText(std::string_view data);

}  // namespace classification
