// The final output of a project loaded by the real readers: the coding-parameters file, a full
// classification file and the survey data with the working file of an earlier session give
// the 22-column example's data file, a command file that differs from the golden one only in
// the categories it labels, and what PSPP reads from them.
#include <gtest/gtest.h>

#include "cat_ClassificationFixture.h"
#include "cat_RecordingCategoryWindow.h"
#include "coding/ClassificationReader.h"
#include "coding/CodingProject.h"
#include "coding/DataFiles.h"
#include "coding/FinalOutput.h"
#include "output_Fixtures.h"
#include "output_Pspp.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

namespace output_test {
namespace {

using testing_support::CrLf;
using testing_support::TempDir;

// The command file without its value labels of the code variables (block 3), which name
// every category of the classification read.
std::vector<std::string> WithoutCategoryLabels(const std::string& text) {
  // Drops the lines from the first "VALUE LABELS" through the next "." line; later VALUE LABELS
  // blocks are kept, because seenFirst stops a second skip.
  std::vector<std::string> lines, out;
  plat::ForEachLine(text, [&](std::string_view l) { lines.emplace_back(l); });
  bool seenFirst = false, skipping = false;
  for (const std::string& l : lines) {
    // skipping is set before the push, so the heading line is dropped; it is cleared after the
    // push, so the closing "." is dropped too.
    if (l == "VALUE LABELS" && !seenFirst) seenFirst = skipping = true;
    if (!skipping) out.push_back(l);
    if (skipping && l == ".") skipping = false;
  }
  return out;
}

// Loads the project through the real readers, in order: parameters, classification, then the data
// and working files. An ASSERT here returns from this helper only.
void LoadExample22(const TempDir& dir, TestWindow& w) {
  coding::ResetSessionState();
  coding::ProjectDir = dir.Path();
  coding::ProjectName = "proj";
  std::vector<std::string> zpa = {
      "Project of the 22-column example",
      "#R 1-6 'Respondent number'",
      "#J OCC 'Main occupation'",
      "#I1 7-26 'Occupation as described'",
      "#S1 S1 prestige",
      "#S3 S3 income",
      "#X14 G '14 groups'",
  };
  const char* groups[] = {"Armed forces", "Managers",      "Professionals",   "Engineers",
                          "Technicians",  "Teachers",      "Clerks",          "Service workers",
                          "Sales workers", "Farmers",      "Craft workers",   "Operators",
                          "Labourers",    "Elementary occupations"};
  // Writes one #T line per group, numbered 1 to 14, after the #X14 line that declares them.
  for (int g = 1; g <= 14; ++g) zpa.push_back("#T " + std::to_string(g) + " '" + groups[g - 1] + "'");
  zpa.push_back("#J FATH Father's occupation");
  zpa.push_back("#I1 27-46 'Occupation of the father'");
  dir.Write("proj.zpa", CrLf(zpa));
  ASSERT_TRUE(coding::ReadCodingParameters(w.window)) << testing::PrintToString(w.sink.ErrorLines);

  std::vector<cat_test::FixtureCategory> categories = cat_test::StandardCategories();
  // The name holds an apostrophe and quotes so the command file's quoting is checked; the test
  // expects each quote doubled.
  cat_test::Category(categories, "8419").Name = "Driver's \"mate\"";
  cat_test::Category(categories, "0110").ShortLabel = "Officers";
  cat_test::Category(categories, "9998").ShortLabel = "NoAns";
  dir.Write("classification.clf", CrLf(cat_test::ClassificationLines(categories)));
  cat_test::RecordingCategoryWindow categoryWindow;
  ASSERT_TRUE(coding::ReadClassificationFile(dir.File("classification.clf"), w.sink, categoryWindow))
      << testing::PrintToString(w.sink.ErrorLines);

  coding::DataFileName = "proj";
  coding::DataFileExt = ".dat";
  std::vector<std::string> records;
  for (const char* id : {"000001", "000002", "000003", "000004", "00 005", "000006"})
    records.push_back(std::string(id) + std::string(20, 'o') + std::string(20, 'f'));
  dir.Write("proj.dat", CrLf(records));
  // Each working-file line begins with the same six-character id as its record in proj.dat,
  // including the one with a blank.
  dir.Write("proj.zda", CrLf({"00000141336152", "00000299999999", "000003    9998",
                               "00000499981000", "00 0050110", "00000610008419"}));
  ASSERT_TRUE(coding::ReadInputData(w.window));
}

TEST(OutputOfALoadedProject, MatchesTheExampleAndReadsInPspp) {
  TempDir dir;
  TestWindow w;
  LoadExample22(dir, w);
  coding::WriteFinalOutput(w.window);

  EXPECT_EQ(dir.Read("proj.asc"), Golden("example22.asc"));
  const std::string sps = dir.Read("proj.sps");
  EXPECT_EQ(WithoutCategoryLabels(sps),
            WithoutCategoryLabels(GoldenCommandFile("example22.sps", dir.Path())));
  // Looks for the labels with their CRLF line ends on both sides, so each must be a whole line of
  // the command file.
  EXPECT_NE(sps.find("\r\n 8419 \"Driver's \"\"mate\"\"\"\r\n"), std::string::npos);
  EXPECT_NE(sps.find("\r\n 0110 \"Officers\"\r\n"), std::string::npos);
  EXPECT_NE(sps.find("\r\n 9998 \"Missing data\"\r\n"), std::string::npos);
  EXPECT_NE(sps.find("\r\n 9999 \"Not applicable\"\r\n"), std::string::npos);
  EXPECT_EQ(w.sink.ReportLines.back(), "File contains 10 occupations. 2 occupations are yet to be coded.");

  // The file checks above run even when pspp is skipped or absent.
  if (PsppSkipped()) GTEST_SKIP() << "QVR_NO_PSPP is set";
  ASSERT_FALSE(FindPspp().empty()) << "pspp is not installed (set QVR_NO_PSPP to skip)";
  // No numeric variables are passed, so no DESCRIPTIVES table is produced and only the labels and
  // the cases are checked.
  PsppReport r = RunPspp(dir.File("proj.sps"), dir.Path());
  ASSERT_EQ(r.exitCode, 0) << r.log;
  EXPECT_TRUE(r.problems.empty()) << testing::PrintToString(r.problems);
  // Every category of the classification labels both code variables.
  EXPECT_EQ(r.ValueLabels().size(), 2 * (371 + 2) + 16 + 2 * 2);
  ASSERT_EQ(r.Cases().size(), 6u);
  EXPECT_EQ(r.Cases()[0], (std::vector<std::string>{"000001", "4133", "7", "30.0", "19.6", "6152"}));
  // The id with a blank comes back unchanged, since REC_ID is read as text.
  EXPECT_EQ(r.Cases()[4][0], "00 005");
}

}  // namespace
}  // namespace output_test
