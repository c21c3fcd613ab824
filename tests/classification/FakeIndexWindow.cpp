#include "FakeIndexWindow.h"

#include "common/u063skaleZaw.h"

namespace classification_testing {

std::vector<std::string> ValidClassification() {
  std::vector<std::string> codes;
  for (const auto& row : common::ScaleTable) codes.push_back(row[0]);
  codes.push_back("9990");
  codes.push_back("9991");
  std::vector<std::string> lines = {"QVR-2009", "test", ""};
  for (size_t i = 0; i < codes.size(); ++i) {
    const std::string& c = codes[i];
    lines.push_back(c == "9990" ? "#cm=" + c : c == "9991" ? "#cn=" + c : "#c=" + c);
    lines.push_back("#n=Category " + c);
    bool lowest = i + 1 == codes.size() || !common::CodeWithin(c, codes[i + 1], 4);
    if (lowest) lines.push_back("#d=opis " + c);
    lines.push_back("");
  }
  return lines;
}

size_t ValidLineCount() { return ValidClassification().size(); }

}  // namespace classification_testing
