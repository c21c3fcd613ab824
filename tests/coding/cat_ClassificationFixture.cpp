/*
 * Builds category lists in memory and turns them into the text lines of a classification file.
 * StandardCategories gives one entry per scale-table row, followed by the marked entries 9998 and
 * 9999. A test may then change that list with Category or RemoveCategory before
 * ClassificationLines writes it out.
 */
#include "cat_ClassificationFixture.h"

#include <algorithm>
#include <stdexcept>

#include "common/u063skaleZaw.h"

namespace cat_test {

std::vector<FixtureCategory> StandardCategories() {
  std::vector<FixtureCategory> list;
  for (const auto& row : common::ScaleTable)
    list.push_back({row[0], 0, std::string("Category ") + row[0], "", ""});
  list.push_back({"9998", 'm', "Missing data", "", ""});
  list.push_back({"9999", 'n', "Not applicable", "", ""});
  // An entry is a group when the next entry's code lies within it, by common::CodeWithin. Only the
  // others get a description, so the last entry, 9999, is always described.
  for (size_t i = 0; i < list.size(); ++i) {
    bool group = i + 1 < list.size() && common::CodeWithin(list[i].Code, list[i + 1].Code);
    if (!group) list[i].Description = "Work of kind " + list[i].Code;
  }
  return list;
}

FixtureCategory& Category(std::vector<FixtureCategory>& categories, const std::string& code) {
  for (FixtureCategory& c : categories)
    if (c.Code == code) return c;
  // A code that is not in the list throws, so a mistyped code stops the test instead of changing
  // nothing.
  throw std::logic_error("no fixture category " + code);
}

// Every entry with that code is removed; an absent code leaves the list as it was.
void RemoveCategory(std::vector<FixtureCategory>& categories, const std::string& code) {
  categories.erase(std::remove_if(categories.begin(), categories.end(),
                                  [&](const FixtureCategory& c) { return c.Code == code; }),
                   categories.end());
}

std::vector<std::string> ClassificationLines(const std::vector<FixtureCategory>& categories,
                                             const std::vector<std::string>& header) {
  std::vector<std::string> lines = header;
  for (const FixtureCategory& c : categories) {
    lines.push_back("");
    // A set mark goes between #c and =, so the 9998 entry with mark 'm' gives "#cm=9998" and an
    // unmarked 0000 gives "#c=0000".
    lines.push_back(std::string("#c") + (c.Mark ? std::string(1, c.Mark) : "") + "=" + c.Code);
    for (auto [tag, value] : {std::pair{"#n=", &c.Name}, std::pair{"#s=", &c.ShortLabel},
                              std::pair{"#d=", &c.Description}}) {
      // Empty fields are left out, so the fixture never writes a field line with empty text.
      if (value->empty()) continue;
      lines.push_back("");
      lines.push_back(tag + *value);
    }
  }
  return lines;
}

}  // namespace cat_test
