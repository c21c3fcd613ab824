/*
 * Builds the bytes of classification files for the indexer tests from the shared valid
 * classification, swapping in chosen descriptions or replacing one category's name line.
 */
#include "TestClassification.h"

#include <vector>

#include "FakeIndexWindow.h"
#include "support/TempDir.h"

namespace indexer_testing {

const std::map<std::string, std::string>& EditingDescriptions() {
  static const std::map<std::string, std::string> d = {{"0111", "stolarz meblowy"},
                                                       {"0112", "[stol]arz"},
                                                       {"0171", "pracownik biurowy"},
                                                       {"0172", "stolarka okienna"},
                                                       {"0180", "tapicer"}};
  return d;
}

std::string TestClassification(const std::map<std::string, std::string>& descriptions) {
  std::vector<std::string> lines = classification_testing::ValidClassification();
  for (std::string& line : lines)
    if (line.starts_with("#d=opis "))
      if (auto it = descriptions.find(line.substr(8)); it != descriptions.end())
        line = "#d=" + it->second;
  return testing_support::CrLf(lines);
}

std::string WithName(std::string file, const std::string& code, const std::string& name) {
  const std::string line = "#n=Category " + code + "\r\n";
  // The line must be present exactly as written, CR LF included; otherwise find yields npos and
  // replace throws std::out_of_range.
  file.replace(file.find(line), line.size(), "#n=" + name + "\r\n");
  return file;
}

const std::string SlashedName =
    "Kierownicy/kierowniczki/dyrektorzy/dyrektorki/prezesi/prezeski/zarz\xb9"
    "dcy/zarz\xb9"
    "dczynie";

}  // namespace indexer_testing
