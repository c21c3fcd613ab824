/*
 * Table-driven checks of the index builder's pure rules: version numbers in file names, the status
 * line's share, joining editor lines into one text, and finding, checking and locating marked key
 * words. Each failed expectation prints the input that broke it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "indexer/Form1Handlers.h"

using namespace indexer;

TEST(VersionOfFileName, TheLastFourCharactersGiveTheVersion) {
  // The table shows the rule: a dot, then z in either case, then exactly two digits. The base is
  // everything before that dot and may be empty, as for ".z05", but "z07" with no dot is refused.
  struct Case {
    std::string path;
    bool accepted;
    int version;
    std::string base;
  } cases[] = {
      {"/d/plan.z07", true, 7, "/d/plan"},   {"/d/plan.Z07", true, 7, "/d/plan"},
      {"/d/plan.z00", true, 0, "/d/plan"},   {"/d/plan.z99", true, 99, "/d/plan"},
      {"/d/a.b.z42", true, 42, "/d/a.b"},    {".z05", true, 5, ""},
      {"/d/plan.z1", false, 0, ""},          {"/d/plan.zip", false, 0, ""},
      {"/d/plan.txt", false, 0, ""},         {"/d/plan.z7a", false, 0, ""},
      {"/d/plan.y07", false, 0, ""},         {"/d/planz07", false, 0, ""},
      {"/d/plan.z-7", false, 0, ""},         {"/d/plan.z007", false, 0, ""},
      {"z07", false, 0, ""},                 {"", false, 0, ""},
  };
  for (const Case& c : cases) {
    // The outputs start at sentinel values; rejected paths are checked only through the return
    // value, so they may leave these untouched or not.
    int32_t version = -5;
    std::string base = "unchanged";
    EXPECT_EQ(VersionOfFileName(c.path, version, base), c.accepted) << c.path;
    if (!c.accepted) continue;
    EXPECT_EQ(version, c.version) << c.path;
    EXPECT_EQ(base, c.base) << c.path;
  }
}

TEST(VersionFileName, AtLeastTwoDigitsAndNoUpperLimit) {
  EXPECT_EQ(VersionFileName("/d/plan", 0), "/d/plan.z00");
  EXPECT_EQ(VersionFileName("/d/plan", 7), "/d/plan.z07");
  EXPECT_EQ(VersionFileName("/d/plan", 99), "/d/plan.z99");
  // From 100 on, the number is written in full instead of being padded.
  EXPECT_EQ(VersionFileName("/d/plan", 100), "/d/plan.z100");
}

TEST(LineStatus, TenthsOfAPerCentWithHalvesRoundedUp) {
  struct Case {
    int row, count;
    char separator;
    std::string text;
  } cases[] = {
      {57, 1234, '.', "Line 57 (4.6%)"},
      {0, 1234, '.', "Line 0 (0.0%)"},
      {1, 16, '.', "Line 1 (6.3%)"},   // 6.25: a float format might give 6.2
      {1, 80, '.', "Line 1 (1.3%)"},   // 1.25
      {3, 16, '.', "Line 3 (18.8%)"},  // 18.75
      {1, 3, '.', "Line 1 (33.3%)"},
      {2, 3, '.', "Line 2 (66.7%)"},
      {999, 1000, '.', "Line 999 (99.9%)"},
      {69999, 70000, '.', "Line 69999 (100.0%)"},
      {1, 16, ',', "Line 1 (6,3%)"},
      {0, 0, '.', "Line 0"},  // an empty index: no share
      {3, 0, '.', "Line 3"},
  };
  // Worked example: 57 of 1234 is 4.619%, 46 tenths, so "4.6". 69999 of 70000 is 999.986 tenths,
  // rounded to 1000, which gives "100.0". A zero count drops the share altogether instead of
  // dividing by it. The separator replaces only the point.
  for (const Case& c : cases)
    EXPECT_EQ(LineStatus(c.row, c.count, c.separator), c.text) << c.row << " of " << c.count;
}

TEST(JoinedLines, ABlankUnlessTheTextEndsInABlankOrHyphen) {
  using Lines = std::vector<std::string>;
  struct Case {
    Lines lines;
    std::string text;
  } cases[] = {
      {{"alpha", "beta"}, "alpha beta"},
      {{"alpha-", "beta"}, "alpha-beta"},
      {{"alpha ", "beta"}, "alpha beta"},
      {{"alpha"}, "alpha"},
      {{}, ""},
      {{"", "alpha"}, "alpha"},
      {{"a", "", "b"}, "a b"},  // the empty line adds its blank, the next line none
      {{"  a", "b  "}, "  a b  "},
  };
  // Nothing is inserted before the first text, even when the first line is empty, which is why
  // {"", "alpha"} gives "alpha".
  for (const Case& c : cases) EXPECT_EQ(JoinedLines(c.lines), c.text);
}

TEST(KeyWordOfEntry, TheStemOfAMarkedWord) {
  EXPECT_EQ(KeyWordOfEntry("[stol]arz"), "stol");
  EXPECT_EQ(KeyWordOfEntry("[stol]"), "stol");
  EXPECT_EQ(KeyWordOfEntry("stolarz"), "stolarz");
  // The characters before the bracket and those inside it are kept, and those after the closing
  // bracket are dropped. An entry with no brackets is returned whole.
  EXPECT_EQ(KeyWordOfEntry("a[b]c"), "ab");
}

TEST(KeyWordFits, NothingThatSplitsOrBreaksAMark) {
  // Letters, digits, a hyphen, a slash and an apostrophe are accepted. Blanks, a tab, punctuation,
  // brackets and braces are refused.
  for (const char* w : {"stol", "st\xB9\xB3", "a-b", "a/b", "o'x", "12", "\xA0x"})
    EXPECT_TRUE(KeyWordFits(w)) << w;
  for (const char* w : {"a b", "a\tb", "a\x7f", "a.b", "a,b", "a:b", "a;b", "a?b", "a\\b", "a(b",
                        "a)b", "a\"b", "a!b", "a@b", "a#b", "a$b", "a%b", "a*b", "a+b", "a=b",
                        "[a", "a]", "{a", "a}"})
    EXPECT_FALSE(KeyWordFits(w)) << w;
}

TEST(BracedKeyWord, TheFirstKeyWordWithABraceBetweenItsBrackets) {
  struct Case {
    std::string text, braced;
  } cases[] = {
      {"sedzia [jud{g}e]", "[jud{g}e]"},
      {"[{judge}]", "[{judge}]"},
      {"[a]rz [b}]", "[b}]"},
      {"[a]{b} [c{d}]x [e{f}]", "[c{d}]"},
      {"sedzia {[judge]}", ""},
      {"text {hidden} [judge]", ""},
      {"[stol]arz {meblowy}", ""},
      {"no marks {at all}", ""},
  };
  // Only a brace inside one key word's brackets counts, and a lone brace is enough. A brace just
  // after a closing bracket, or braces around the brackets, do not count, and the first matching
  // key word is the one returned.
  for (const Case& c : cases) EXPECT_EQ(BracedKeyWord(c.text), c.braced) << c.text;
}
