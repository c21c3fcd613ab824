// The final output data file and SPSS command file: golden files of whole projects, the
// report lines, the blocks written without group or scale variables, quoting, and failures
// that must leave the earlier pair of files as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "coding/Categories.h"
#include "coding/CodingProject.h"
#include "coding/DataFiles.h"
#include "coding/FinalOutput.h"
#include "output_Fixtures.h"
#include "platform/Clock.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

namespace output_test {
namespace {

using testing_support::TempDir;

// 5 March 2009, 14:03:07.
struct FixedClock {
  // Installs a clock that always returns the fixed time, and the destructor puts back the default
  // with an empty function. An instance must therefore live across the WriteFinalOutput call whose
  // report carries the time.
  FixedClock() {
    plat::SetClock([] { return plat::EncodeDateTime({2009, 3, 5, 14, 3, 7, 0}); });
  }
  ~FixedClock() { plat::SetClock({}); }
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  plat::ForEachLine(text, [&](std::string_view l) { lines.emplace_back(l); });
  return lines;
}

// The lines that begin a block of the command file.
std::vector<std::string> BlockHeads(const std::string& text) {
  std::vector<std::string> heads;
  for (const auto& l : Lines(text))
    if (!l.empty() && l[0] != ' ' && l != ".") heads.push_back(l);
  return heads;
}

struct GoldenCase {
  const char* name;
  std::function<void(const std::string&)> build;
  std::vector<std::string> report5;  // the fifth report line
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class GoldenFiles : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenFiles, BothFilesMatchByteForByteAndTheReportNamesThem) {
  const GoldenCase& c = GetParam();
  TempDir dir;
  FixedClock clock;
  c.build(dir.Path());
  // The flags are set before the write and checked after it, so writing the final output must
  // leave both untouched.
  coding::ResultsChanged = true;
  coding::WorkingFileSaved = false;
  TestWindow w;

  coding::WriteFinalOutput(w.window);

  EXPECT_EQ(dir.Read("proj.asc"), Golden(std::string(c.name) + ".asc"));
  EXPECT_EQ(dir.Read("proj.sps"), GoldenCommandFile(std::string(c.name) + ".sps", dir.Path()));
  // Only the two outputs may remain, and no temporary or kept-aside files.
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"proj.asc", "proj.sps"}));
  // A blank line, the time from FixedClock and the two paths come first, then the summary line of
  // the case.
  std::vector<std::string> report = {
      " ", "*** March 5, 2009 at 14:03:07",
      "Final output data file was written as: " + dir.File("proj.asc"),
      "SPSS script was written into file: " + dir.File("proj.sps")};
  report.insert(report.end(), c.report5.begin(), c.report5.end());
  EXPECT_EQ(w.sink.ReportLines, report);
  EXPECT_TRUE(coding::ResultsChanged);
  EXPECT_FALSE(coding::WorkingFileSaved);
}

INSTANTIATE_TEST_SUITE_P(
    Output, GoldenFiles,
    testing::Values(
        GoldenCase{"example22", BuildExample22,
                   {"File contains 10 occupations. 2 occupations are yet to be coded."}},
        GoldenCase{"allscales", BuildAllScales,
                   {"File contains 9 occupations. 2 occupations are yet to be coded."}},
        GoldenCase{"onecolumn", BuildOneColumn,
                   {"File contains 3 occupations. 1 occupations are yet to be coded."}}),
    [](const testing::TestParamInfo<GoldenCase>& i) { return std::string(i.param.name); });

TEST(Output, EveryAnswerCodedEndsTheSummarySo) {
  TempDir dir;
  BuildExample22(dir.Path());
  const coding::TKat& generals = *coding::Categories.Objects(coding::Categories.IndexOf("0111"));
  // Codes every uncoded answer with 0111, so no answer remains to be coded.
  for (auto& person : coding::Respondents)
    for (auto& answer : person.Occupations)
      if (!answer.HasCode()) answer.SetCategory(generals);
  TestWindow w;
  coding::WriteFinalOutput(w.window);
  ASSERT_EQ(w.sink.ReportLines.size(), 5u);
  EXPECT_EQ(w.sink.ReportLines[4], "File contains 10 occupations. All occupations have been coded.");
  // The answers coded now fill the fields that were blank.
  EXPECT_EQ(Lines(dir.Read("proj.asc"))[2], "000003011101890862" "9998");
  EXPECT_EQ(Lines(dir.Read("proj.asc"))[4], "00 005011001890862" "0111");
}

// Which blocks the command file holds, by what the parameters declared.
TEST(Output, GroupAndScaleBlocksOnlyWhenDeclared) {
  struct Case {
    bool group, scales;
    std::vector<std::string> heads;
  };
  // Each declared group or scale variable adds one more VALUE LABELS, MIS VAL and RECODE block
  // after the code variable's own.
  const std::vector<Case> cases = {
      {false, false, {"DATA LIST", "VARIABLE LABELS", "VALUE LABELS", "MIS VAL", "RECODE"}},
      {true, false,
       {"DATA LIST", "VARIABLE LABELS", "VALUE LABELS", "VALUE LABELS", "MIS VAL", "MIS VAL",
        "RECODE", "RECODE"}},
      {false, true,
       {"DATA LIST", "VARIABLE LABELS", "VALUE LABELS", "VALUE LABELS", "MIS VAL", "MIS VAL",
        "RECODE", "RECODE"}},
      {true, true,
       {"DATA LIST", "VARIABLE LABELS", "VALUE LABELS", "VALUE LABELS", "VALUE LABELS",
        "MIS VAL", "MIS VAL", "MIS VAL", "RECODE", "RECODE", "RECODE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "group " << c.group << " scales " << c.scales);
    TempDir dir;
    StartProject(dir.Path());
    // A width of 2 matches the id "01".
    coding::RespIdWidth = 2;
    AddCategory("8419", "Drivers");
    AddCategory("9998", "No answer");
    AddCategory("9999", "Not applicable");
    AddVariable("A", "First", c.group ? "G" : "", "groups",
                c.scales ? std::vector<Scale>{{4, "S4", "fourth"}} : std::vector<Scale>{});
    SetGroupLabels(std::vector<std::string>(14, "x"));
    AddRespondent("01", {"8419"});
    TestWindow w;
    coding::WriteFinalOutput(w.window);
    const std::string sps = dir.Read("proj.sps");
    EXPECT_EQ(BlockHeads(sps), c.heads);
    // Fields follow in column order: id 1-2, code 3-6, then group 7-8 if declared, then the
    // three-column scale. With both declared the scale is at 9-11, and without the group it is at
    // 7-9, as the search below expects.
    std::string line = "018419";
    if (c.group) line += "14";
    if (c.scales) line += "702";
    EXPECT_EQ(dir.Read("proj.asc"), line + "\r\n");
    EXPECT_NE(sps.find(c.scales ? (c.group ? " AS4 9-11 (1)" : " AS4 7-9 (1)") : " AQVR 3-6"),
              std::string::npos);
  }
}

TEST(Output, QuotesInLabelsAndApostrophesInThePathAreDoubled) {
  TempDir top;
  const std::string folder = top.Path() + "O'Hara's data/";
  std::filesystem::create_directory(folder);
  BuildExample22(folder);
  coding::RespIdLabel = "The \"official\" number";
  coding::Variables[1]->Name = "Father's \"main\" job";
  TestWindow w;
  coding::WriteFinalOutput(w.window);
  std::vector<std::string> lines = Lines(plat::ReadFileBytes(folder + "proj.sps"));
  ASSERT_GT(lines.size(), 22u);
  // Inside the single-quoted FILE path each apostrophe is doubled.
  EXPECT_EQ(lines[1], " FILE='" + top.Path() + "O''Hara''s data/proj.asc'");
  EXPECT_EQ(lines[12], " \"The \"\"official\"\" number\"");
  EXPECT_EQ(lines[22], " \"Father's \"\"main\"\" job (QVR-2009)\"");
  // The report names the files as they are, without doubling.
  EXPECT_EQ(w.sink.ReportLines[2], "Final output data file was written as: " + folder + "proj.asc");
}

// The second project fully replaces the first one's files. The sink keeps both reports, five lines
// each.
TEST(Output, ASecondCallReplacesBothFilesWhole) {
  TempDir dir;
  BuildExample22(dir.Path());
  TestWindow w;
  coding::WriteFinalOutput(w.window);
  BuildOneColumn(dir.Path());
  coding::WriteFinalOutput(w.window);
  EXPECT_EQ(dir.Read("proj.asc"), Golden("onecolumn.asc"));
  EXPECT_EQ(dir.Read("proj.sps"), GoldenCommandFile("onecolumn.sps", dir.Path()));
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"proj.asc", "proj.sps"}));
  EXPECT_EQ(w.sink.ReportLines.size(), 10u);
}

// A failure anywhere leaves the earlier pair as it was, reports nothing and reaches the caller
// as the platform's input/output error.
TEST(Output, AFailedWriteKeepsTheEarlierPair) {
  struct Case {
    const char* what;
    const char* directoryInTheWay;  // a folder where one of the files should go
  };
  // A folder under one file's name makes that write fail; the other file, written beforehand, must
  // keep its earlier content.
  for (Case c : {Case{"command file", "proj.sps"}, Case{"data file", "proj.asc"}}) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    BuildExample22(dir.Path());
    std::filesystem::create_directory(dir.File(c.directoryInTheWay));
    dir.Write(std::string(c.directoryInTheWay) + "/keep", "x");
    const std::string other = std::string(c.directoryInTheWay) == "proj.sps" ? "proj.asc" : "proj.sps";
    dir.Write(other, "earlier file\r\n");
    TestWindow w;
    EXPECT_THROW(coding::WriteFinalOutput(w.window), plat::IOError);
    EXPECT_EQ(dir.Read(other), "earlier file\r\n");
    EXPECT_EQ(dir.Read(std::string(c.directoryInTheWay) + "/keep"), "x");
    // Nothing new is left beside the two names, so no temporary file survives the failure.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"proj.asc", "proj.sps"}));
    EXPECT_TRUE(w.sink.ReportLines.empty());
  }
}

// A run killed while it put the pair in place leaves the earlier data file kept aside and
// temporary files; the next run puts its pair in place and leaves nothing else.
TEST(Output, WhatAnInterruptedRunLeftIsCleanedUpByTheNext) {
  // Runs both with and without a current data file beside the kept-aside one.
  for (bool dataFileThere : {true, false}) {
    SCOPED_TRACE(dataFileThere ? "data file there" : "data file missing");
    TempDir dir;
    BuildExample22(dir.Path());
    if (dataFileThere) dir.Write("proj.asc", "newer\r\n");
    dir.Write("proj.asc.~old", "older\r\n");
    dir.Write("proj.sps", "older\r\n");
    // Temporary names are the target, TemporarySuffix and any further characters; both of these
    // must be removed by the run.
    dir.Write("proj.asc" + std::string(plat::AtomicTextFile::TemporarySuffix) + "a1B2c3", "cut");
    dir.Write("proj.sps" + std::string(plat::AtomicTextFile::TemporarySuffix) + "x9Y8z7", "");
    TestWindow w;
    coding::WriteFinalOutput(w.window);
    EXPECT_EQ(dir.Read("proj.asc"), Golden("example22.asc"));
    EXPECT_EQ(dir.Read("proj.sps"), GoldenCommandFile("example22.sps", dir.Path()));
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"proj.asc", "proj.sps"}));
  }
}

TEST(Output, AMissingFolderGivesTheInputOutputErrorAndNoReport) {
  TempDir dir;
  // The project points into a folder that does not exist, so the run fails and nothing is created
  // in dir.
  BuildExample22(dir.Path() + "absent/");
  TestWindow w;
  EXPECT_THROW(coding::WriteFinalOutput(w.window), plat::IOError);
  EXPECT_TRUE(w.sink.ReportLines.empty());
  EXPECT_TRUE(dir.Names().empty());
}

TEST(Output, ALargeDataFileIsWholeAcrossTheWrittenPieces) {
  TempDir dir;
  BuildAllScales(dir.Path());
  const std::string one = Golden("allscales.asc");
  // copies is 3 MiB divided by the size of one file, so the output is just under 3 MiB and spans
  // several pieces. With a 1000-byte file, for example, there would be 3145 copies.
  const size_t copies = (size_t{3} << 20) / one.size();  // the file is written in 1 MB pieces
  const size_t n = coding::Respondents.size();
  // Starts at 1 because the built project already holds the first copy.
  for (size_t c = 1; c < copies; ++c)
    for (size_t i = 0; i < n; ++i) {
      const coding::TOsoba& from = coding::Respondents[i];
      coding::TOsoba& to = coding::Respondents.AddRecord(from.Record());
      for (size_t k = 0; k < from.Occupations.size(); ++k) to.Occupations[k] = from.Occupations[k];
      // Called after the answers are copied, so it sees the copied answers rather than the empty
      // ones from AddRecord.
      to.UpdateHasApplicable();
    }
  TestWindow w;
  coding::WriteFinalOutput(w.window);
  std::string expected;
  for (size_t c = 0; c < copies; ++c) expected += one;
  const std::string written = dir.Read("proj.asc");
  // Comparing sizes first and then testing equality with EXPECT_TRUE keeps a failure from printing
  // megabytes of text.
  ASSERT_EQ(written.size(), expected.size());
  EXPECT_TRUE(written == expected);
}

}  // namespace
}  // namespace output_test
