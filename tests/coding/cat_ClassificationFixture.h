// Generates classification files for tests: by default a valid one holding every code of the
// built-in scale table (each lowest-level category described, the others not), with the
// missing-data category 9998 and the not-applicable category 9999 at the end.
#pragma once

#include <string>
#include <vector>

namespace cat_test {

struct FixtureCategory {
  std::string Code;
  char Mark = 0;  // 'm', 'n' or 0
  std::string Name;
  std::string ShortLabel;
  std::string Description;
};

// The default categories, in code order.
std::vector<FixtureCategory> StandardCategories();

// The entry of code, which must be present.
FixtureCategory& Category(std::vector<FixtureCategory>& categories, const std::string& code);
void RemoveCategory(std::vector<FixtureCategory>& categories, const std::string& code);

// The file's lines in the written form: header, then per category an empty line, the
// category line, an empty line and each field that is not empty.
std::vector<std::string> ClassificationLines(const std::vector<FixtureCategory>& categories,
                                             const std::vector<std::string>& header = {
                                                 "QVR-2009 test classification", ""});

}  // namespace cat_test
