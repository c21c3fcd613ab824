/*
 * Tests the progress sentence built from coded and total counts, and the recording sink that
 * captures what is sent to the report, error, progress and notice outputs. CodingProgressText
 * picks the all-coded form when the two counts are equal, and otherwise states the coded and
 * remaining counts. ShowCodingProgress puts that text in the sink's progress section.
 * RecordingMessageSink keeps one list per page plus an Events list of every call in order, so a
 * test can check both content and interleaving.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "coding/MessageSinks.h"

using namespace coding;

namespace {

// The all-coded form appears only when coded equals total, including 0. The singular "occupation"
// is used only for coded 1. Remaining is total minus coded and may be negative. For the last case,
// 2147483647 - (-2147483648) = 4294967295, which does not fit 32 bits.
TEST(CodingProgress, Texts) {
  struct Case {
    int32_t coded, total;
    const char* text;
  } cases[] = {
      {0, 0, "All occupations have been coded (0)"},
      {5, 5, "All occupations have been coded (5)"},
      {1, 4, "1 occupation has been coded. 3 are yet to be coded."},
      {0, 4, "0 occupations have been coded. 4 are yet to be coded."},
      {2, 1, "2 occupations have been coded. -1 are yet to be coded."},
      {1, 1, "All occupations have been coded (1)"},
      {12345, 100000, "12345 occupations have been coded. 87655 are yet to be coded."},
      {-1, 0, "-1 occupations have been coded. 1 are yet to be coded."},
      // The difference is taken without overflow.
      {INT32_MIN, INT32_MAX,
       "-2147483648 occupations have been coded. 4294967295 are yet to be coded."},
  };
  for (const Case& c : cases) EXPECT_EQ(CodingProgressText(c.coded, c.total), c.text);
}

TEST(CodingProgress, GoesToTheProgressSection) {
  RecordingMessageSink sink;
  sink.ShowNotice("notice");
  ShowCodingProgress(sink, 1, 4);
  ShowCodingProgress(sink, 4, 4);
  // StatusProgress holds only the latest progress text, while ProgressTexts keeps every one; the
  // earlier notice is left as it was.
  EXPECT_EQ(sink.StatusProgress(), "All occupations have been coded (4)");
  EXPECT_EQ(sink.StatusNotice(), "notice");
  EXPECT_EQ(sink.ProgressTexts,
            (std::vector<std::string>{"1 occupation has been coded. 3 are yet to be coded.",
                                      "All occupations have been coded (4)"}));
  EXPECT_TRUE(sink.ReportLines.empty());
  EXPECT_TRUE(sink.ErrorLines.empty());
}

TEST(RecordingMessageSink, KeepsEachPageInOrderAndAllCallsTogether) {
  RecordingMessageSink sink;
  IMessageSink& s = sink;
  s.ReportLine("first");
  s.ReportLine(" ");  // a separator line of one blank
  s.AddErrorLine("Errors detected during opening the classification file 'a'");
  s.ShowProgress("");
  s.AddErrorLine("Errors detected during opening the classification file 'b'");
  s.ReportLine("");
  EXPECT_EQ(sink.ReportLines, (std::vector<std::string>{"first", " ", ""}));
  EXPECT_EQ(sink.ErrorLines,
            (std::vector<std::string>{"Errors detected during opening the classification file 'a'",
                                      "Errors detected during opening the classification file 'b'"}));
  // Events holds all six calls, including the empty texts, with the second error at index 2 and
  // the empty progress at index 3.
  ASSERT_EQ(sink.Events.size(), 6u);
  EXPECT_EQ(sink.Events[2].kind, RecordingMessageSink::Kind::Error);
  EXPECT_EQ(sink.Events[3].kind, RecordingMessageSink::Kind::Progress);
  EXPECT_EQ(sink.Events[3].text, "");
  EXPECT_EQ(sink.StatusNotice(), "");
}

}  // namespace
