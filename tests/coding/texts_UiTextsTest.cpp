/*
 * Checks the table of interface texts: 80 rows, each a pair of C strings, where the second string
 * is what UiText returns for the row number. Listed unused rows have both strings empty, and every
 * other row has a non-empty second string. UiText returns an empty string for any number outside 0
 * to 79.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "coding/UiTexts.h"

using namespace coding;

namespace {

TEST(InterfaceTexts, RowsThatAreRead) {
  // UiText looks rows up by number, so moving or removing a row changes what each number returns.
  ASSERT_EQ(InterfaceTexts.size(), 80u);
  struct Case {
    int row;
    const char* text;
  } cases[] = {
      {0, "qvr2009coder: Coding occupations to Quevrana QVR-2009"},
      {1, "Return to &coding session"},
      {4, "Open &project"},
      {9, "&Quit session"},
      {11, "FILE NAVIGATION"},
      {14, "Assigned category of "},
      {16, "NOT APPLICABLE"},
      {23, "2nd"},
      {26, "Full classification "},
      {32, "They will be automatically read-in at the beginning of next coding session with this the "
           "same data."},
      {36, "By default the program does not display cases, "},
      {40, "do not display 'not applicable' cases (defolt)"},
      {50, "stay in the same coding field"},
      {53, "CODING SESSION REPORT"},
      {54, ">>> REPORT FROM A SESSION OF CODING OCCUPATIONS <<<"},
      {57, "Session lasted"},
      {63, "respondents have occupations for coding. "},
      {64, ". All occupations have been coded."},
      {65, ", of which"},
      {71, "All occupations in data file have been coded"},
      {72, "SPSS script was written into file:"},
  };
  for (const Case& c : cases) {
    // The table's second element and UiText must agree for every listed row.
    EXPECT_STREQ(InterfaceTexts[static_cast<size_t>(c.row)][1], c.text) << c.row;
    EXPECT_EQ(UiText(c.row), c.text) << c.row;
  }
}

TEST(InterfaceTexts, UnusedRowsAreEmptyAndEveryOtherRowHasText) {
  const std::set<int> unused = {10, 24, 27, 28, 29, 51, 52, 73, 74, 75, 76, 77, 78, 79};
  for (int row = 0; row < InterfaceTextCount; ++row) {
    const TTextPair& pair = InterfaceTexts[static_cast<size_t>(row)];
    // Both strings are checked for null before comparing, so unused rows must hold empty strings,
    // not null pointers.
    ASSERT_NE(pair[0], nullptr);
    ASSERT_NE(pair[1], nullptr);
    if (unused.count(row)) {
      EXPECT_STREQ(pair[0], "") << row;
      EXPECT_STREQ(pair[1], "") << row;
    } else {
      EXPECT_STRNE(pair[1], "") << row;
    }
  }
  // -1 and 80 lie just outside the table.
  EXPECT_EQ(UiText(-1), "");
  EXPECT_EQ(UiText(80), "");
}

}  // namespace
