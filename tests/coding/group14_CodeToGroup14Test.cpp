// The 14-group mapping against its rule table, written here in the table's own form
// ("lo-hi" ranges and single codes per group) and tried rule by rule as an oracle.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "coding/CodingProject.h"
#include "coding/u033kat14.h"
#include "common/u063skaleZaw.h"

namespace {

// One row per group: its two-digit label and its rules, separated by ", ", each a single code or
// an inclusive "lo-hi" range.
struct GroupRow {
  const char* group;
  const char* rules;
};

const GroupRow kTable[] = {
    {"01", "0100, 0110-0112, 0170-0172, 0180, 0290-0292, 0294, 0296"},
    {"02",
     "0293, 1100, 1110, 1112-1124, 1133-1134, 1136, 1140-1142, 1144-1147, 1149-1150, "
     "1153-1158, 1160-1163, 1165, 1169, 1170, 1173-1175, 1190-1192, 3151, 3161"},
    {"03",
     "0295, 0312, 1180, 1185-1187, 1200, 1220-1227, 1229-1232, 1234-1238, 1240-1242, "
     "1249"},
    {"04",
     "0310-0311, 0313, 2100, 2120-2127, 2129-2140, 2144-2145, 2147, 3132, 3140, "
     "3142-3143, 3149, 3120-3124, 3126, 3128-3129"},
    {"05",
     "0320-0321, 0322, 1130, 1135, 2300, 2320-2328, 2330-2333, 2339, 3100, 3110, "
     "3112-3114, 3116, 3119, 3130-3131, 3150, 3152-3157, 3159-3160, 3162-3163, "
     "3169-3170"},
    {"06", "3200, 3210-3214, 3220, 3230-3234, 3239-3240"},
    {"07",
     "0323, 0340, 3300, 3310, 3320, 3330, 3400, 3410, 3420, 4000, 4100, 4130-4135, 4200, "
     "4210-4212, 4220-4222, 4229, 4300, 4310-4312, 4320-4322, 4330-4332, 4334-4335, "
     "4339, 4400, 4410, 4420, 4500, 4510, 4600, 4610-4612"},
    {"08", "5100, 5160-5164"},
    {"09",
     "5200, 5210-5213, 5220-5227, 5230-5236, 5240-5255, 5260-5264, 5270-5272, 5274-5276, "
     "5279-5281, 5283-5285, 5290-5293, 5299"},
    {"10", "6100, 6150-6154, 6159"},
    {"11", "6314, 6400, 6410-6416, 6420-6422, 6430-6432, 6440, 6450-6453, 6460"},
    {"12", "5165, 5300, 5310, 5320, 5330-5332, 6300, 6310-6311, 6313"},
    {"13", "7100, 7110, 7120"},
    {"14", "7300, 8000, 8100, 8110, 8112-8114, 8116, 8118, 8400, 8410-8419, 8600"},
    {"98", "9000, 9100"},
};

struct OracleRule {
  std::string lo, hi, group;
};

// Splits every row at commas into rules in table order, so the oracle's first match follows the
// table; for example "0110-0112" becomes lo "0110" and hi "0112", and "0100" becomes lo and hi
// both "0100".
std::vector<OracleRule> ParseTable() {
  std::vector<OracleRule> rules;
  for (const GroupRow& row : kTable) {
    std::stringstream in(row.rules);
    std::string item;
    while (std::getline(in, item, ',')) {
      // Items after the first start with a space; dropping it keeps the bounds exactly four
      // characters.
      size_t b = item.find_first_not_of(' ');
      item = item.substr(b);
      size_t dash = item.find('-');
      if (dash == std::string::npos)
        rules.push_back({item, item, row.group});
      else
        rules.push_back({item.substr(0, dash), item.substr(dash + 1), row.group});
    }
  }
  return rules;
}

const std::vector<OracleRule>& Rules() {
  // Parsed once on first use and shared by every test.
  static const std::vector<OracleRule> rules = ParseTable();
  return rules;
}

// Rules tried in table order with whole-string bytewise comparison.
std::string Oracle(const std::string& code) {
  // A single code matches only by equality, while a range matches any text between its bounds, so
  // "0111 " lies within 0110-0112 but "0100 " does not match the rule 0100.
  for (const OracleRule& r : Rules()) {
    if (r.lo == r.hi ? code == r.lo : (r.lo <= code && code <= r.hi)) return r.group;
  }
  // Text that no rule takes falls through to group 98.
  return "98";
}

std::string Code4(int n) {
  std::string s = std::to_string(n);
  return std::string(4 - s.size(), '0') + s;
}

class Group14 : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset first so that standard codes left by an earlier test cannot decide a code here.
    coding::ResetSessionState();
    // Standard codes outside the rules, so that the rules alone decide below.
    coding::NotApplicableCode = "9997";
    coding::MissingCode = "9998";
  }
  void TearDown() override { coding::ResetSessionState(); }
};

TEST_F(Group14, TableHoldsTheRulesOfEveryGroup) {
  // 150 is the number of comma-separated items across kTable; each range must run upwards.
  ASSERT_EQ(Rules().size(), 150u);
  for (const OracleRule& r : Rules()) EXPECT_LE(r.lo, r.hi) << r.lo << "-" << r.hi;
}

TEST_F(Group14, EveryFourDigitCodeAgreesWithTheRules) {
  // Covers both bounds of every range, the codes just outside them and every unmapped code.
  for (int n = 0; n <= 9999; ++n) {
    // These two are the standard codes set in SetUp, which CodeToGroup14 answers before the rules,
    // so the oracle does not apply to them.
    if (n == 9997 || n == 9998) continue;
    std::string code = Code4(n);
    ASSERT_EQ(coding::CodeToGroup14(code), Oracle(code)) << code;
  }
}

TEST_F(Group14, RuleBoundaries) {
  for (const OracleRule& r : Rules()) {
    EXPECT_EQ(coding::CodeToGroup14(r.lo), r.group) << r.lo;
    EXPECT_EQ(coding::CodeToGroup14(r.hi), r.group) << r.hi;
    int lo = std::stoi(r.lo), hi = std::stoi(r.hi);
    // Also the codes just outside each range: for 0110-0112 that is 0109 and 0113, whose group the
    // oracle gives.
    if (lo > 0) {
      EXPECT_EQ(coding::CodeToGroup14(Code4(lo - 1)), Oracle(Code4(lo - 1)));
    }
    if (hi < 9999) {
      EXPECT_EQ(coding::CodeToGroup14(Code4(hi + 1)), Oracle(Code4(hi + 1)));
    }
  }
}

TEST_F(Group14, NamedCases) {
  struct Case {
    const char* code;
    const char* group;
  } cases[] = {
      {"0100", "01"}, {"0111", "01"}, {"2135", "04"}, {"1134", "02"}, {"1135", "05"},
      {"3151", "02"}, {"4000", "07"}, {"5165", "12"}, {"8419", "14"}, {"9000", "98"},
      {"9100", "98"}, {"0000", "98"}, {"7000", "98"}, {"0113", "98"}, {"2129", "04"},
      {"2140", "04"}, {"", "  "},     {"    ", "  "}, {" ", "  "},
  };
  // Empty and all-blank texts give two spaces rather than 98.
  for (const Case& c : cases) EXPECT_EQ(coding::CodeToGroup14(c.code), c.group) << c.code;
}

TEST_F(Group14, ScaleTableCodes) {
  // Of the 371 basic categories exactly these nine fall through; every rule holds one of them.
  const std::vector<std::string> unmapped = {"0000", "0200", "0300", "1000", "2000",
                                             "3000", "5000", "6000", "7000"};
  std::vector<std::string> fellThrough;
  std::vector<bool> ruleUsed(Rules().size());
  for (const auto& row : common::ScaleTable) {
    std::string code(row[0]);
    bool ruled = false;
    for (size_t r = 0; r < Rules().size(); ++r) {
      // The range test covers single codes too, since their lo equals hi; a code inside several
      // rules marks each of them used.
      if (Rules()[r].lo <= code && code <= Rules()[r].hi) {
        ruleUsed[r] = true;
        ruled = true;
      }
    }
    if (!ruled) {
      fellThrough.push_back(code);
      EXPECT_EQ(coding::CodeToGroup14(code), "98") << code;
    }
  }
  // Both lists are in the scale table's order.
  EXPECT_EQ(fellThrough, unmapped);
  for (size_t r = 0; r < ruleUsed.size(); ++r) EXPECT_TRUE(ruleUsed[r]) << Rules()[r].lo;
}

TEST_F(Group14, StandardCodesComeBeforeTheRules) {
  // Both codes lie under rules, 0100 in group 01 and 2135 in 2129-2140 of group 04, yet not
  // applicable gives 99 and missing gives 98; 0111, which is neither, still follows its rule.
  coding::NotApplicableCode = "0100";
  coding::MissingCode = "2135";
  EXPECT_EQ(coding::CodeToGroup14("0100"), "99");
  EXPECT_EQ(coding::CodeToGroup14("2135"), "98");
  EXPECT_EQ(coding::CodeToGroup14("0111"), "01");
}

TEST_F(Group14, OtherTextsCompareBytewiseLikeTheRules) {
  // Texts that are not four digits still follow the whole-string order of the rules.
  std::vector<std::string> texts = {
      "1113x",    "11135", "1112 ", "1124",  "11240", "1124x",  "111",  "1",
      "0",        "01",    "0111 ", "9999x", "\xff",  "1a",     "12:4", "5240/",
      "5254\xff", "a",     "0110a", "0112a", "2140.", "2129",   "212",  "21295",
      "111a",     "524a",  "0111a", "011a",  "1113 ", "52\xff", "5 "};
  // Every code with a character after it, and every shorter digit prefix alone and with a
  // non-digit after it (below "0", between "9" and letters, above letters).
  for (int n = 0; n <= 9999; ++n) {
    // Each code with a blank, a digit or a letter after it, so the longer text compares just above
    // the code itself.
    for (const char* tail : {" ", "0", "a"}) texts.push_back(Code4(n) + tail);
  }
  for (int n = 0; n <= 999; ++n) {
    // For n = 7 the prefixes are "007", "07" and "7"; the tails are "/" below "0", ":" just above
    // "9", a letter, and byte 0xFF above letters.
    std::string three = Code4(n).substr(1), two = three.substr(1);
    for (const std::string& prefix : {three, two, two.substr(1)}) {
      texts.push_back(prefix);
      for (const char* tail : {"/", ":", "a", "\xff"}) texts.push_back(prefix + tail);
    }
  }
  for (const std::string& t : texts) EXPECT_EQ(coding::CodeToGroup14(t), Oracle(t)) << t;
}

}  // namespace
