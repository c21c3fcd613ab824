// Scale values of a coded answer, on top of the built-in scale table.
#include <gtest/gtest.h>

#include "coding/CodingProject.h"
#include "common/u063skaleZaw.h"

namespace {

using coding::ScaleValue;

TEST(ScaleValue, NotApplicableFirstThenTableRowThenNoValue) {
  coding::ResetSessionState();
  common::BuildScaleList();
  coding::NotApplicableCode = "0110";  // a row of the table: the not-applicable test comes first
  for (int d = 1; d <= 6; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(ScaleValue("0110", d), "999");
    EXPECT_EQ(ScaleValue("9000", d), "998");  // a row whose cells are empty
    EXPECT_EQ(ScaleValue("9100", d), "998");
    EXPECT_EQ(ScaleValue("1235", d), "998");  // a category without a row
    EXPECT_EQ(ScaleValue("    ", d), "   ");
    EXPECT_EQ(ScaleValue("", d), "   ");
  }
  EXPECT_EQ(ScaleValue("0111", 1), "890");
  EXPECT_EQ(ScaleValue("0111", 6), "952");
  EXPECT_EQ(ScaleValue("4133", 5), "097");  // leading zeros kept
  coding::NotApplicableCode = "9999";
  EXPECT_EQ(ScaleValue("0110", 6), "882");
  coding::ResetSessionState();
}

}  // namespace
