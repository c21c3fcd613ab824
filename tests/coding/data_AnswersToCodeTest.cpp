// The index of answers to code against a plain walk over the answers, across words of 64
// respondents, before and after answers change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coding/AnswersToCode.h"
#include "coding/CodingProject.h"
#include "coding/DataFiles.h"
#include "data_TestProject.h"
#include "support/TempDir.h"

namespace {

using namespace coding;

bool PlainToCode(size_t r, size_t v) {
  const TZawod& a = Respondents[r].Occupations[v];
  return a.Applicable && !a.HasCode();
}

// The plain walks: the next answer to code in answer order, and in one variable.
bool PlainNext(int32_t& r, int32_t& v) {
  const int32_t V = static_cast<int32_t>(Variables.size());
  for (int32_t rr = r, vv = v + 1; rr < Respondents.Count(); ++rr, vv = 0)
    for (; vv < V; ++vv)
      if (PlainToCode(static_cast<size_t>(rr), static_cast<size_t>(vv))) {
        r = rr;
        v = vv;
        return true;
      }
  return false;
}
bool PlainNextInField(int32_t& r, int32_t v) {
  for (int32_t rr = r + 1; rr < Respondents.Count(); ++rr)
    if (PlainToCode(static_cast<size_t>(rr), static_cast<size_t>(v))) {
      r = rr;
      return true;
    }
  return false;
}

void ExpectSameAsPlainWalks() {
  int32_t plainCount = 0;
  for (int32_t r = 0; r < Respondents.Count(); ++r) {
    for (int32_t v = -1; v < static_cast<int32_t>(Variables.size()); ++v) {
      int32_t ir = r, iv = v, pr = r, pv = v;
      const bool found = AnswersToCode.NextInAnswerOrder(ir, iv);
      ASSERT_EQ(found, PlainNext(pr, pv)) << r << "/" << v;
      EXPECT_EQ(ir, pr) << r << "/" << v;
      EXPECT_EQ(iv, pv) << r << "/" << v;
      if (v < 0) continue;
      plainCount += PlainToCode(static_cast<size_t>(r), static_cast<size_t>(v));
      EXPECT_EQ(AnswersToCode.IsToCode(r, v), PlainToCode(static_cast<size_t>(r), static_cast<size_t>(v)));
      ir = pr = r;
      ASSERT_EQ(AnswersToCode.NextInField(ir, v), PlainNextInField(pr, v)) << r << "/" << v;
      EXPECT_EQ(ir, pr);
    }
  }
  EXPECT_EQ(AnswersToCode.Count(), plainCount);
}

TEST(AnswersToCode, FollowTheAnswersAcrossWordsAndChanges) {
  testing_support::TempDir dir;
  data_test::TestWindow w;
  data_test::StartSession(dir);
  ASSERT_TRUE(data_test::ReadParameters(
      dir, {"#R 1-4 ID", "#J A One", "#F 5-5", "#I1 7-7 F", "#J B Two", "#F 6-6", "#I1 7-7 F"}, w));
  data_test::LoadSmallClassification();
  // 200 respondents: answers to code in long gaps, some not applicable, some coded.
  for (int i = 0; i < 200; ++i) {
    std::string id = std::to_string(1000 + i);
    const bool first = i % 67 == 3 || i == 199, second = i % 41 == 5 || i == 0;
    TOsoba& p = Respondents.AddRecord(id + (first ? "x" : " ") + (second ? "x" : " ") + "f");
    if (i % 134 == 3) p.Occupations[0].AssignCode("1234");
  }
  AnswersToCode.Build();
  EXPECT_TRUE(AnswersToCode.Fits());
  ExpectSameAsPlainWalks();

  // Answers changed in place, each change told to the index.
  auto change = [](int32_t r, int32_t v, const char* code, bool applicable) {
    TZawod& a = Respondents[static_cast<size_t>(r)].Occupations[static_cast<size_t>(v)];
    a.AssignCode(code);
    a.Applicable = applicable;
    AnswersToCode.Update(r, v);
  };
  change(70, 0, "1234", true);   // to code -> coded
  change(3, 0, "", true);        // coded -> to code
  change(130, 1, "", true);      // not applicable -> to code
  change(199, 0, "9999", false); // to code -> not applicable
  change(63, 1, "", true);       // at a word's end
  change(64, 0, "", true);       // at the next word's start
  ExpectSameAsPlainWalks();
  // Positions outside the data find nothing and change nothing.
  int32_t r = 200, v = 0;
  EXPECT_FALSE(AnswersToCode.NextInAnswerOrder(r, v));
  EXPECT_FALSE(AnswersToCode.NextInField(r, 2));
  EXPECT_EQ(r, 200);
  Respondents.AddRecord("9999xxf");
  EXPECT_FALSE(AnswersToCode.Fits());
}

}  // namespace
