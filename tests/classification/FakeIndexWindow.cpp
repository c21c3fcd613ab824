/*
 * Builds test data for the classification tests: ValidClassification writes the lines of a clean
 * classification file from the built-in scale table plus codes 9990 and 9991, and LoadCategories
 * fills the global Categories list straight from (code, description) pairs without going through a
 * file.
 */
#include "FakeIndexWindow.h"

#include <memory>

#include "classification/ClassificationModel.h"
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
    // A code is lowest unless the code after it falls within it; the last code is always lowest.
    bool lowest = i + 1 == codes.size() || !common::CodeWithin(c, codes[i + 1], 4);
    if (lowest) lines.push_back("#d=opis " + c);
    lines.push_back("");
  }
  return lines;
}

void LoadCategories(const std::vector<std::pair<std::string, std::string>>& cats) {
  using classification::Categories;
  classification::CreateClassificationLists();
  for (const auto& [code, description] : cats) {
    auto c = std::make_unique<classification::TKatZaw>(code);
    c->Name = "N" + code;
    c->Description = description;
    c->Level = 4;
    // Trailing zeros lower the level: for "1200" position 4 sets 3, position 3 sets 2, position 2
    // keeps it, so the level is 2.
    for (int pos = 4; pos >= 2; --pos)
      if (code[pos - 1] == '0') c->Level = static_cast<uint16_t>(pos - 1);
    Categories.Add(code, std::move(c));
  }
  for (int i = 0; i + 1 < Categories.Count(); ++i)
    if (common::CodeWithin(Categories.Objects(i)->Code, Categories.Objects(i + 1)->Code, 4))
      Categories.Objects(i)->IsLowest = false;
  // Split last, once IsLowest is final, because a group category keeps no words.
  for (const auto& e : Categories) e.object->SplitDescription();
}

size_t ValidLineCount() { return ValidClassification().size(); }

}  // namespace classification_testing
