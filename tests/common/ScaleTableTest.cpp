/*
 * Checks ScaleTable, whose rows hold a four-digit code in column 0 and ScaleCount three-digit
 * values after it, and the ScaleList that BuildScaleList fills from it and FindScaleRow searches
 * by code. The table tests read the raw rows: codes rise strictly, two ways of deriving a code's
 * level agree, and only the rows 9000 and 9100 have empty cells. The fixture rebuilds the list
 * before each list test, so a row that one test changes does not carry into the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "common/u063skaleZaw.h"

using namespace common;

namespace {

bool IsThreeDigits(const std::string& v) {
  return v.size() == 3 && v.find_first_not_of("0123456789") == std::string::npos;
}

// The coder's level: position of the last digit other than "0" (2 to 4), else 1.
int CoderLevel(const std::string& code) {
  int level = 1;
  // For "0110", indexes 1 and 2 hold "1", so the level ends at 3, and the "0" at index 3 leaves it
  // there.
  for (int i = 1; i < 4; ++i)
    if (code[static_cast<size_t>(i)] != '0') level = i + 1;
  return level;
}

// The index builder's level: one less than the position of the first "0" among 2 to 4, else 4.
int IndexerLevel(const std::string& code) {
  // For "0110", the first "0" is at index 3, so the level is 3, the same as the coder's.
  for (int i = 1; i < 4; ++i)
    if (code[static_cast<size_t>(i)] == '0') return i;
  return 4;
}

TEST(ScaleTable, CodesAscendOnceEachWithTheLevelsOfTheClassification) {
  // 10 + 29 + 75 + 257 = 371, so the level counts below cover every row.
  ASSERT_EQ(ScaleTable.size(), 371u);
  EXPECT_STREQ(ScaleTable.front()[0], "0000");
  EXPECT_STREQ(ScaleTable.back()[0], "9100");
  std::map<int, int> levels;
  std::string prev;
  for (const auto& row : ScaleTable) {
    std::string code = row[0];
    ASSERT_EQ(code.size(), 4u);
    ASSERT_EQ(code.find_first_not_of("0123456789"), std::string::npos) << code;
    // prev starts empty, which sorts below "0000", and the strict order also rules out duplicate
    // codes.
    EXPECT_LT(prev, code);
    prev = code;
    // The two levels agree only where no nonzero digit follows a "0", since "0101" gives 4 against
    // 2.
    EXPECT_EQ(CoderLevel(code), IndexerLevel(code)) << code;
    ++levels[CoderLevel(code)];
  }
  EXPECT_EQ(levels[1], 10);
  EXPECT_EQ(levels[2], 29);
  EXPECT_EQ(levels[3], 75);
  EXPECT_EQ(levels[4], 257);
}

TEST(ScaleTable, CellsHoldThreeDigitsOnlyTheTwoLastRowsAreEmpty) {
  int empty = 0;
  for (const auto& row : ScaleTable) {
    std::string code = row[0];
    for (int i = 1; i <= ScaleCount; ++i) {
      std::string v = row[static_cast<size_t>(i)];
      if (v.empty()) {
        ++empty;
        EXPECT_TRUE(code == "9000" || code == "9100") << code;
      } else {
        EXPECT_TRUE(IsThreeDigits(v)) << code << " scale " << i << ": " << v;
        EXPECT_NE(v, "999") << code;
      }
    }
  }
  // Twelve is every cell of the two rows 9000 and 9100, at six scales each as the list cases give
  // them.
  EXPECT_EQ(empty, 12);
}

class ScaleListTest : public ::testing::Test {
 protected:
  void SetUp() override { BuildScaleList(); }
};

TEST_F(ScaleListTest, TellingRowsHoldTheirValues) {
  struct Case {
    const char* code;
    std::array<const char*, 6> values;
  } cases[] = {
      {"0000", {"870", "762", "611", "737", "640", "733"}},
      {"0110", {"890", "870", "862", "816", "854", "882"}},
      {"0111", {"890", "870", "862", "820", "855", "952"}},
      {"1000", {"850", "740", "663", "386", "645", "714"}},
      {"4133", {"300", "297", "196", "188", "097", "141"}},
      {"6152", {"210", "238", "161", "205", "051", "036"}},
      {"8419", {"580", "443", "600", "702", "547", "661"}},
      {"8600", {"580", "398", "286", "568", "388", "554"}},
      // Empty cells are stored as no value.
      {"9000", {"998", "998", "998", "998", "998", "998"}},
      {"9100", {"998", "998", "998", "998", "998", "998"}},
  };
  for (const Case& c : cases) {
    const TSkalaKat* row = FindScaleRow(c.code);
    ASSERT_NE(row, nullptr) << c.code;
    EXPECT_EQ(row->Code, c.code);
    EXPECT_FALSE(row->Defined);
    for (int i = 0; i < ScaleCount; ++i)
      EXPECT_EQ(row->Values[static_cast<size_t>(i)], c.values[static_cast<size_t>(i)])
          << c.code << " scale " << i + 1;
  }
}

TEST_F(ScaleListTest, EveryTableRowIsFoundUnderItsCode) {
  ASSERT_EQ(ScaleList.Count(), ScaleRowCount);
  for (int i = 0; i < ScaleList.Count(); ++i) {
    EXPECT_EQ(ScaleList.Strings(i), ScaleTable[static_cast<size_t>(i)][0]);
    EXPECT_EQ(ScaleList.Objects(i)->Code, ScaleList.Strings(i));
    // Pointer equality shows that the lookup returns the very row object held in the list.
    EXPECT_EQ(FindScaleRow(ScaleList.Strings(i)), ScaleList.Objects(i));
    for (const std::string& v : ScaleList.Objects(i)->Values) EXPECT_TRUE(IsThreeDigits(v));
  }
}

TEST_F(ScaleListTest, CodesOutsideTheTableAreNotFound) {
  // The lookup matches the exact string, so wrong lengths and surrounding blanks are not trimmed,
  // padded or prefix-matched into a hit.
  for (const char* code : {"1111", "9999", "", "    ", "000", "00000", " 0000", "0000 "})
    EXPECT_EQ(FindScaleRow(code), nullptr) << "'" << code << "'";
}

TEST_F(ScaleListTest, RebuildingStartsAfreshWithAllRowsUndefined) {
  // Changes the stored rows through the returned pointers, which the rebuild two steps later must
  // undo.
  FindScaleRow("1000")->Defined = true;
  FindScaleRow("9100")->Values[0] = "123";
  BuildScaleList();
  EXPECT_EQ(ScaleList.Count(), ScaleRowCount);
  EXPECT_FALSE(FindScaleRow("1000")->Defined);
  EXPECT_EQ(FindScaleRow("9100")->Values[0], "998");
  std::set<std::string> codes;
  for (int i = 0; i < ScaleList.Count(); ++i) {
    EXPECT_FALSE(ScaleList.Objects(i)->Defined);
    codes.insert(ScaleList.Strings(i));
  }
  EXPECT_EQ(codes.size(), 371u);
}

}  // namespace
