// The coder's reader and checker of the classification file. It builds Categories,
// KeyWordIndex and an empty PreSelected, and sets the standard codes and labels of the
// session state.
#pragma once

#include <string>
#include <vector>

namespace coding {
class IMessageSink;
}

namespace coding {

class CategoryWindow;

// The error entries of the current read, in order; each read starts a new list.
extern std::vector<std::string> ClassificationErrors;
void AddClassificationError(const std::string& Line);

// Reads and checks fileName without stopping at the first fault. True when the file holds no
// fault: the full category list is then filled. Otherwise the heading and every error entry
// go to the end of the error-messages page and the result is false. Throws plat::IOError
// when the file cannot be read.
bool ReadClassificationFile(const std::string& fileName, IMessageSink& sink,
                            CategoryWindow& window);

}  // namespace coding
