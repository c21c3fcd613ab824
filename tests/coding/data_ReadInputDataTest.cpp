// The survey data in memory and the working file: the filter and field rules, the counters
// and report, the working-file overlay with its faults, the backup and the save round trip.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "coding/Categories.h"
#include "coding/CodingProject.h"
#include "coding/DataFiles.h"
#include "coding/ListedRespondents.h"
#include "data_TestProject.h"
#include "platform/Clock.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

namespace {

using namespace coding;
using data_test::TestWindow;
using testing_support::CrLf;
using testing_support::TempDir;

// Suffix of the messages for errors that stop the read; the fault cases below append it to their
// expected texts.
const std::string Breaks = " **** THIS ERROR BREAKS THE EXECUTION OF THE PROGRAM ****";

// Columns: 1-4 ID; first variable: filter 5-6 (range 1-5), title 7-12, status 13-14 (labelled);
// second variable: filter 15 (no range), text 16-20. Required length 20.
const std::vector<std::string> Parameters = {
    "#R 1-4 'Respondent'", "#J OCC1 First",     "#F 5-6 1-5",  "#I1 7-12 Title",
    "#I2 13-14 Status",    "#T 5 Employee",     "#T 12 Owner", "#J OCC2 Second",
    "#F 15-15",            "#I1 16-20 Other"};

// Reading these with Parameters: 0001 has filter "03" and second filter "x", so both answers are
// applicable. 0002 " 3" passes but its blank second filter does not. 0003 "07" fails while "0"
// passes. 0004 has both filters blank. For 0005, "3 " fails and "y" passes. That gives five
// answers to code.
const std::vector<std::string> Records = {
    "000103COOK   5xabcde",  // both applicable; status " 5" has a label
    "0002 3BAKER  7 fghij",  // " 3" is in the range; blank second filter
    "000307TAILOR050klmno",  // 07 is out of range; a "0" passes the second filter
    "0004  NONE           ",  // blank filters: nothing to code
    "00053 XXXXXX  yzzzzz",  // "3 " sorts after "05"
};

// SetUp starts a session in the temporary folder with Parameters and the small classification,
// then clears the report so each test sees only its own lines. TearDown restores the real clock
// that some tests replace.
class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_test::StartSession(dir);
    ASSERT_TRUE(data_test::ReadParameters(dir, Parameters, w));
    data_test::LoadSmallClassification();
    w.sink.ReportLines.clear();
  }
  void TearDown() override { plat::SetClock({}); }

  // One bracket per answer: its code, then "-" if it is not applicable. "[9999-]" is a not
  // applicable answer, and "[]" is an applicable one with no code.
  std::string Codes(const TOsoba& p) const {
    std::string s;
    for (const TZawod& a : p.Occupations) s += "[" + std::string(a.Code()) + (a.Applicable ? "" : "-") + "]";
    return s;
  }

  TempDir dir;
  TestWindow w;
};

TEST_F(DataTest, RecordsAreReadWithFiltersFieldsCountersChooserAndReport) {
  data_test::WriteData(dir, Records);
  ASSERT_TRUE(ReadInputData(w.window));
  const std::string path = dir.Path() + "DATA.dat";
  EXPECT_EQ(w.sink.ProgressTexts, std::vector<std::string>{"Reading input data from file " + path});
  ASSERT_EQ(Respondents.size(), 5u);

  std::vector<std::string> codes;
  for (const TOsoba& p : Respondents) codes.push_back(std::string(p.Id) + Codes(p));
  EXPECT_EQ(codes, (std::vector<std::string>{"0001[][]", "0002[][9999-]", "0003[9999-][]",
                                             "0004[9999-][9999-]", "0005[9999-][]"}));
  // Answers made not applicable by their filter carry 9999 with this label.
  EXPECT_EQ(Respondents[1].Occupations[1].CodeLabel(), "Not applicable");
  EXPECT_TRUE(Respondents[0].HasApplicable);
  EXPECT_FALSE(Respondents[3].HasApplicable);

  // Field rule: raw text with its blanks, a label's text, or the zero-filled value.
  const TOsoba& first = Respondents[0];
  // FieldValue takes a variable and a field number. The title keeps its trailing blanks, while the
  // status " 5" is shown as its label.
  EXPECT_EQ(first.FieldValue(0, 1), "COOK  ");
  EXPECT_EQ(first.FieldValue(0, 2), "Employee");
  // Field 3 does not exist for the first variable, so the value is empty.
  EXPECT_EQ(first.FieldValue(0, 3), "");
  EXPECT_EQ(first.FieldValue(1, 1), "abcde");
  // 0002's status is " 7", which has no label; the leading blank becomes a zero.
  EXPECT_EQ(Respondents[1].FieldValue(0, 2), "07");
  // 0003's status is "05", which is the same value as " 5", so it gets the same label.
  EXPECT_EQ(Respondents[2].FieldValue(0, 2), "Employee");
  // A blank status is zero-filled to "00".
  EXPECT_EQ(Respondents[3].FieldValue(0, 2), "00");
  EXPECT_EQ(Respondents[3].FieldValue(1, 1), "     ");

  EXPECT_FALSE(WorkingFileRead);
  EXPECT_EQ(CodedAtStart, 0);
  EXPECT_EQ(CodedCount, 0);
  // Five applicable answers: two for 0001, and one each for 0002, 0003 and 0005.
  EXPECT_EQ(TotalToCode, 5);
  // The chooser lists each respondent with at least one applicable answer, with its index in
  // Respondents. 0004 at index 3 has none.
  EXPECT_EQ(w.chooser.entries, (std::vector<std::pair<std::string, int32_t>>{
                                   {"0001", 0}, {"0002", 1}, {"0003", 2}, {"0005", 4}}));
  EXPECT_EQ(w.chooser.calls, 1);
  EXPECT_EQ(w.sink.ReportLines,
            (std::vector<std::string>{
                "Coding data successfully read-in from file: " + path, "Data set contains 5 data records.",
                "The total of 4 respondents have occupations for coding. ",
                "Data set contains 5 occupations for coding, of which 5 occupations are not yet coded."}));
  // With no working file there is nothing to back up, so no backup appears.
  EXPECT_FALSE(dir.Exists("DATA.~zd"));
}

TEST_F(DataTest, ListedRespondentsAndTheirLookUps) {
  // The third ID is "  3 " with its blanks. The second record's blank filters leave it with
  // nothing to code.
  data_test::WriteData(dir, {"000103COOK   5xabcde", "0002  NONE           ", "  3 03TAILOR050klmno"});
  ASSERT_TRUE(ReadInputData(w.window));
  struct Case {
    bool all;
    std::vector<int32_t> listed;
    std::vector<int32_t> entryOf;  // of respondents 0, 1, 2
  };
  // When not all are listed, only respondents with applicable answers appear. EntryOf gives a
  // respondent's position in the list, or -1 if it is not listed or out of range.
  const Case cases[] = {{false, {0, 2}, {0, -1, 1}}, {true, {0, 1, 2}, {0, 1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.all);
    ListedRespondents.Build(c.all);
    EXPECT_EQ(ListedRespondents.Indices(), c.listed);
    for (int32_t r = 0; r < 3; ++r) EXPECT_EQ(ListedRespondents.EntryOf(r), c.entryOf[r]) << r;
    EXPECT_EQ(ListedRespondents.EntryOf(3), -1);
    EXPECT_EQ(ListedRespondents.EntryOf(-1), -1);
    // A typed ID: blanks around either side do not count, letters and digits do.
    EXPECT_EQ(ListedRespondents.FindId("0001"), 0);
    // " 3 " matches "  3 " once the outer blanks are ignored. "003" does not, because the zeros
    // are not blanks.
    EXPECT_EQ(ListedRespondents.FindId(" 3 "), c.entryOf[2]);
    EXPECT_EQ(ListedRespondents.FindId("0002"), c.entryOf[1]);
    EXPECT_EQ(ListedRespondents.FindId("003"), -1);
    EXPECT_EQ(ListedRespondents.FindId("  "), -1);
  }
}

// Each case starts a new session with that filter at columns 5-6. Without a range, any non-blank
// value passes, including "0 ". With the range 1-5, leading blanks pass as zeros (" 3"), but "3 ",
// "00" and "07" fail.
TEST_F(DataTest, FilterRule) {
  struct Case {
    std::string filterLine, value;
    bool applicable;
  };
  const std::vector<Case> cases = {
      {"#F 5-6 1-5", "03", true},  {"#F 5-6 1-5", " 3", true},  {"#F 5-6 1-5", "01", true},
      {"#F 5-6 1-5", "05", true},  {"#F 5-6 1-5", "  ", false}, {"#F 5-6 1-5", "07", false},
      {"#F 5-6 1-5", "3 ", false}, {"#F 5-6 1-5", "00", false}, {"#F 5-6", "0 ", true},
      {"#F 5-6", " x", true},      {"#F 5-6", "  ", false},     {"#F 5-6 5-", "05", false},
      {"#F 5-6 5-", "00", false},  {"#F 5-6 A-F", "0C", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filterLine + " '" + c.value + "'");
    data_test::StartSession(dir);
    ASSERT_TRUE(data_test::ReadParameters(dir, {"#R 1-4 ID", "#J A Name", c.filterLine, "#I1 7-7 F"}, w));
    data_test::LoadSmallClassification();
    // The record is ID, then the two filter columns, then the one-column field at 7.
    Respondents.AddRecord("0001" + c.value + "x");
    EXPECT_EQ(Respondents[0].Occupations[0].Applicable, c.applicable);
  }
}

TEST_F(DataTest, RecordEndingBeforeAFilterFieldReadsTheFilterAsBlank) {
  data_test::StartSession(dir);
  ASSERT_TRUE(data_test::ReadParameters(
      dir, {"#R 1-4 ID", "#J A Name", "#F 30-31 1-5", "#I1 5-6 F", "#J B Name", "#F 29-30", "#I1 5-6 F",
            "#J C Far", "#F 2147483646-2147483647", "#I1 5-6 F"}, w));
  data_test::LoadSmallClassification();
  // The second record ends inside the second filter, with a "1" in its first column; the third
  // filter lies far past every record's end.
  data_test::WriteData(dir, {"000111", "000222" + std::string(22, ' ') + "1"});
  ASSERT_TRUE(ReadInputData(w.window));
  ASSERT_EQ(Respondents.size(), 2u);
  EXPECT_EQ(Codes(Respondents[0]), "[9999-][9999-][9999-]");
  EXPECT_EQ(Codes(Respondents[1]), "[9999-][][9999-]");
}

TEST_F(DataTest, InformationFieldFarPastTheRecordsMakesEveryRecordShort) {
  data_test::StartSession(dir);
  // The required length comes from the information field's end, 2147483647, so every record counts
  // as too short.
  ASSERT_TRUE(data_test::ReadParameters(dir, {"#R 1-4 ID", "#J A Name", "#I1 2147483646-2147483647 Far"}, w));
  data_test::LoadSmallClassification();
  data_test::WriteData(dir, {"0001xx"});
  w.dialogs.ExpectBox(plat::MsgAnswer::Ok);
  EXPECT_FALSE(ReadInputData(w.window));
  ASSERT_EQ(w.dialogs.Boxes().size(), 1u);
  EXPECT_NE(w.dialogs.Boxes()[0].text.find("data field=2147483647 (length of current data record=6)."),
            std::string::npos);
}

TEST_F(DataTest, ShortRecordStopsTheRead) {
  std::vector<std::string> records = Records;
  // Cut to 19 characters, one short of the required 20, so the read stops with the message below.
  records[2] = records[2].substr(0, 19);
  data_test::WriteData(dir, records);
  w.dialogs.ExpectBox(plat::MsgAnswer::Ok,
                      "*** ERROR IN DATA FILE PROJ *** When reading input data from file: " + dir.Path() +
                          "DATA.dat a data record has been found with a length shorter than expected maximum "
                          "location of a data field=20 (length of current data record=19).");
  EXPECT_FALSE(ReadInputData(w.window));
  EXPECT_TRUE(w.dialogs.Done());
  // The failed read reports nothing and fills no chooser.
  EXPECT_TRUE(w.sink.ReportLines.empty());
  EXPECT_TRUE(w.chooser.entries.empty());
}

TEST_F(DataTest, EmptyLineIsARecordOfLengthZero) {
  // The empty line counts as a record of length 0, which is too short, rather than being skipped.
  data_test::WriteData(dir, {Records[0], ""});
  w.dialogs.ExpectBox(plat::MsgAnswer::Ok);
  EXPECT_FALSE(ReadInputData(w.window));
  ASSERT_EQ(w.dialogs.Boxes().size(), 1u);
  EXPECT_NE(w.dialogs.Boxes()[0].text.find("(length of current data record=0)."), std::string::npos);
}

TEST_F(DataTest, RecordOfExactlyTheRequiredLengthAndNoFinalEmptyRecord) {
  // Exactly 20 characters is enough. The end of the file after the record does not add an empty
  // record.
  data_test::WriteData(dir, {Records[0].substr(0, 20)});
  ASSERT_TRUE(ReadInputData(w.window));
  EXPECT_EQ(Respondents.size(), 1u);
}

TEST_F(DataTest, EmptyDataFileHasNothingToCodeButTheWorkingFileIsBackedUpFirst) {
  data_test::WriteData(dir, {});
  // An LF-only working file; the backup below holds it with CR LF.
  dir.Write("DATA.zda", "0001    \n");
  w.dialogs.ExpectBox(plat::MsgAnswer::Ok, "**** ERROR IN INPUT DATA FILE **** There is nothing to be coded in "
                                           "input data file: " + dir.Path() + "DATA.dat" + Breaks);
  EXPECT_FALSE(ReadInputData(w.window));
  // The backup is made before the empty data file stops the read, and the working file counts as
  // read.
  EXPECT_EQ(dir.Read("DATA.~zd"), "0001    \r\n");
  EXPECT_TRUE(WorkingFileRead);
}

TEST_F(DataTest, MissingDataFileRaisesTheInputOutputError) {
  DataFileName = "NONE";
  DataFileExt = ".dat";
  // A missing data file raises an exception instead of showing a message box.
  EXPECT_THROW(ReadInputData(w.window), plat::IOError);
}

// ---- Working file ----

TEST_F(DataTest, WorkingFileCodesDecideApplicabilityBothWays) {
  data_test::WriteData(dir, Records);
  // LF-only lines: the backup gets CR LF. The last line is extra and ignored.
  dir.Write("DATA.zda",
            "00011234    \n"
            "0002        \n"
            "000399999998\n"
            "00041000\n"
            "000599999999\n"
            "0006junk\n");
  ASSERT_TRUE(ReadInputData(w.window));
  std::vector<std::string> codes;
  for (const TOsoba& p : Respondents) codes.push_back(Codes(p));
  // 0004's line ends after its first code, so its second answer is read as uncoded.
  EXPECT_EQ(codes, (std::vector<std::string>{"[1234][]", "[][]", "[9999-][9998]", "[1000][]", "[9999-][9999-]"}));
  EXPECT_EQ(Respondents[0].Occupations[0].CodeLabel(), "Cooks");
  EXPECT_EQ(Respondents[0].Occupations[0].Category(), Categories.Objects(1));
  EXPECT_EQ(Respondents[2].Occupations[1].CodeLabel(), "Missing data");
  EXPECT_EQ(Respondents[3].Occupations[0].CodeLabel(), "Managers");
  EXPECT_EQ(Respondents[1].Occupations[1].CodeLabel(), "");
  EXPECT_FALSE(Respondents[4].HasApplicable);

  EXPECT_TRUE(WorkingFileRead);
  // The seven applicable answers are 0001 and 0002 with two each, 0003 with one, and 0004 with
  // two. Three are coded: 1234, 9998 and 1000. That leaves four not coded.
  EXPECT_EQ(TotalToCode, 7);
  EXPECT_EQ(CodedAtStart, 3);
  EXPECT_EQ(CodedCount, 3);
  EXPECT_EQ(w.chooser.entries.size(), 4u);
  // 0005 has no applicable answer left, so 0004 at index 3 is the last entry.
  EXPECT_EQ(w.chooser.entries.back(), (std::pair<std::string, int32_t>{"0004", 3}));
  EXPECT_EQ(w.sink.ReportLines[2], "Occupations coded so far read-in from file: " + dir.Path() + "DATA.zda");
  EXPECT_EQ(w.sink.ReportLines[3], "The total of 4 respondents have occupations for coding. ");
  EXPECT_EQ(w.sink.ReportLines[4], "Data set contains 7 occupations for coding, of which 4 occupations are not yet coded.");
  EXPECT_EQ(dir.Read("DATA.~zd"), CrLf({"00011234    ", "0002        ", "000399999998", "00041000",
                                        "000599999999", "0006junk"}));
}

// Each applicable answer here has a code, 9998 included, which gives the all-coded wording.
TEST_F(DataTest, AllCodedGivesTheAllCodedReportLine) {
  data_test::WriteData(dir, Records);
  dir.Write("DATA.zda", CrLf({"000112341000", "000299989999", "000399999998", "000499999999", "000599991234"}));
  ASSERT_TRUE(ReadInputData(w.window));
  EXPECT_EQ(w.sink.ReportLines.back(), "Data set contains 5 occupations for coding. All occupations have been coded.");
}

// In each case the working file disagrees with the data file. The read must fail with that message
// and leave no report, no chooser entries, no read flag and the old backup intact.
TEST_F(DataTest, WorkingFileFaults) {
  const std::string prefix = "**** FATAL ERROR IN DATA FILES **** When processing previously coded symbols "
                             "from file: DATA.zda";
  struct Case {
    std::vector<std::string> lines;
    std::string message;
  };
  // Four lines for five records.
  const std::vector<Case> cases = {
      {{"0001", "0002", "0003", "0004"},
       "**** ERROR IN DATA FILES **** When processing previously coded symbols from file: DATA.zda the number "
       "of data records has been detected to be lower than in original input data file DATA.dat" + Breaks},
      {{"0001", "0002", "0004", "0003", "0005"},
       prefix + " it has been detected in data record No 3 that the respondent's ID \"0004\" differs from "
                "respondent's ID number \"0003\" read from the data input file:DATA.dat" + Breaks},
      {{"0001", "000"},
       prefix + " it has been detected in data record No 2 that the respondent's ID \"000\" differs from "
                "respondent's ID number \"0002\" read from the data input file:DATA.dat" + Breaks},
      {{"00011235"},
       prefix + " a symbol \"1235\" has been found, which does not exist in classification QVR-2009" + Breaks},
      // A code cut short by the end of the line.
      {{"0001    12"},
       prefix + " a symbol \"12\" has been found, which does not exist in classification QVR-2009" + Breaks},
      {{"0001 12 "},
       prefix + " a symbol \" 12 \" has been found, which does not exist in classification QVR-2009" + Breaks},
  };
  // An earlier backup that each failing read must keep.
  const std::string backup = CrLf({"0001    ", "0002    ", "0003    ", "0004    ", "0005    "});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    data_test::WriteData(dir, Records);
    dir.Write("DATA.~zd", backup);
    dir.Write("DATA.zda", CrLf(c.lines));
    w.dialogs.ExpectBox(plat::MsgAnswer::Ok, c.message);
    w.sink.ReportLines.clear();
    EXPECT_FALSE(ReadInputData(w.window));
    EXPECT_FALSE(WorkingFileRead);
    EXPECT_TRUE(w.sink.ReportLines.empty());
    EXPECT_TRUE(w.chooser.entries.empty());
    EXPECT_EQ(dir.Read("DATA.~zd"), backup);  // a working file that does not fit is no backup
  }
  EXPECT_TRUE(w.dialogs.Done());
}

TEST_F(DataTest, ADamagedWorkingFileNeverReplacesAGoodBackup) {
  // Five lines of 12 characters plus CR LF, 14 bytes each. The cuts at 14 and 33 leave one whole
  // line, and three lines with only the third's first five characters.
  const std::string good = CrLf({"00011234    ", "0002    1000", "0003        ", "0004        ", "0005        "});
  struct Case {
    const char* what;
    std::string working;
  } cases[] = {
      {"empty", ""},
      {"cut short after a line", good.substr(0, 14)},
      {"cut short inside a line", good.substr(0, 33)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    data_test::WriteData(dir, Records);
    dir.Write("DATA.~zd", good);
    dir.Write("DATA.zda", c.working);
    w.dialogs.ExpectBox(plat::MsgAnswer::Ok);
    EXPECT_FALSE(ReadInputData(w.window));
    // Neither file is touched by the failed read.
    EXPECT_EQ(dir.Read("DATA.~zd"), good);
    EXPECT_EQ(dir.Read("DATA.zda"), c.working);
  }
  // The good copy put back reads, and is backed up again.
  dir.Write("DATA.zda", good);
  // The good copy reads again, and the backup then equals it.
  EXPECT_TRUE(ReadInputData(w.window));
  EXPECT_EQ(dir.Read("DATA.~zd"), good);
  EXPECT_TRUE(w.dialogs.Done());
}

TEST_F(DataTest, AWorkingFileThatIsAFolderIsAnErrorThatSaysSo) {
  data_test::WriteData(dir, Records);
  // A folder in the working file's place.
  ASSERT_EQ(::mkdir(dir.File("DATA.zda").c_str(), 0755), 0);
  try {
    ReadInputData(w.window);
    ADD_FAILURE() << "no error";
  } catch (const plat::IOError& e) {
    EXPECT_NE(std::string(e.what()).find("working file, it is a folder"), std::string::npos) << e.what();
    EXPECT_EQ(e.FileName(), dir.File("DATA.zda"));
  }
  EXPECT_FALSE(WorkingFileRead);
  // The error comes before any backup is made.
  EXPECT_FALSE(dir.Exists("DATA.~zd"));
  EXPECT_TRUE(w.chooser.entries.empty());
}

TEST_F(DataTest, RespondentIdsCompareExactlyWithLetterCase) {
  data_test::StartSession(dir);
  ASSERT_TRUE(data_test::ReadParameters(dir, {"#R 1-2 ID", "#J A Name", "#I1 3-3 F"}, w));
  data_test::LoadSmallClassification();
  data_test::WriteData(dir, {"Ab1"});
  // "AB" differs from the data's "Ab" only in letter case, and that is enough to fail.
  dir.Write("DATA.zda", CrLf({"AB    "}));
  w.dialogs.ExpectBox(plat::MsgAnswer::Ok);
  EXPECT_FALSE(ReadInputData(w.window));
  dir.Write("DATA.zda", CrLf({"Ab    "}));
  EXPECT_TRUE(ReadInputData(w.window));
}

TEST_F(DataTest, SaveRoundTripGivesEveryAnswerTheSameCodeLabelAndApplicability) {
  data_test::WriteData(dir, Records);
  ASSERT_TRUE(ReadInputData(w.window));
  // After these changes, 0001 holds 1234 and 9998, 0002's second answer holds Objects(0)'s code
  // 1000, and 0003's second answer holds 9999 and is not applicable.
  Respondents[0].Occupations[0].SetCategory(*Categories.Objects(1));
  Respondents[0].Occupations[1].SetMissing();
  Respondents[1].Occupations[1].SetCategory(*Categories.Objects(0));
  Respondents[1].Occupations[1].Applicable = true;
  Respondents[2].Occupations[1].SetNotApplicable();
  Respondents[2].Occupations[1].Applicable = false;
  ResultsChanged = true;
  // A fixed clock makes the time line of the report predictable.
  plat::SetClock([] { return plat::EncodeDateTime({2009, 3, 5, 14, 3, 7, 0}); });
  w.sink.ReportLines.clear();
  SaveWorkingFile(w.window);

  // Applicable answers with no code are saved as four blanks, and not applicable ones as 9999.
  EXPECT_EQ(dir.Read("DATA.zda"), CrLf({"000112349998", "0002    1000", "000399999999", "000499999999",
                                        "00059999    "}));
  EXPECT_FALSE(ResultsChanged);
  EXPECT_TRUE(WorkingFileSaved);
  EXPECT_EQ(w.sink.ReportLines, (std::vector<std::string>{" ", "*** March 5, 2009 at 14:03:07",
                                                          "Working file of occupations coded was saved as: " +
                                                              dir.Path() + "DATA.zda"}));
  // The save leaves no backup file behind in the folder.
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"DATA.dat", "DATA.zda", "PROJ.zpa"}));

  std::vector<std::string> before;
  for (const TOsoba& p : Respondents)
    for (const TZawod& a : p.Occupations)
      before.push_back(std::string(a.Code()) + "|" + std::string(a.CodeLabel()) + "|" + (a.Applicable ? "A" : "-"));
  // Reading the saved file back must restore each answer's code, label and applicability, and back
  // the file up again.
  ASSERT_TRUE(ReadInputData(w.window));
  std::vector<std::string> after;
  for (const TOsoba& p : Respondents)
    for (const TZawod& a : p.Occupations)
      after.push_back(std::string(a.Code()) + "|" + std::string(a.CodeLabel()) + "|" + (a.Applicable ? "A" : "-"));
  EXPECT_EQ(after, before);
  EXPECT_EQ(dir.Read("DATA.~zd"), dir.Read("DATA.zda"));
}

TEST_F(DataTest, FailedSaveKeepsTheFlagsTheReportAndThePreviousFiles) {
  data_test::WriteData(dir, Records);
  dir.Write("DATA.~zd", CrLf({"00011234    "}));
  dir.Write("DATA.zda", CrLf({"00011234    "}));
  // The failed read is needed because of the one line for five records; the working file then
  // stays unread.
  w.dialogs.ExpectBox(plat::MsgAnswer::Ok);  // too few lines
  EXPECT_FALSE(ReadInputData(w.window));
  // Make the working file unreplaceable: a folder stands in its place.
  ASSERT_EQ(std::remove(dir.File("DATA.zda").c_str()), 0);
  std::string folder = "mkdir '" + dir.File("DATA.zda") + "'";
  ASSERT_EQ(std::system(folder.c_str()), 0);
  ResultsChanged = true;
  w.sink.ReportLines.clear();
  try {
    SaveWorkingFile(w.window);
    ADD_FAILURE() << "the save did not fail";
  } catch (const plat::IOError& e) {
    // The message must begin with this text. rfind at position 0 checks the prefix.
    EXPECT_EQ(std::string(e.what()).rfind("The working file was not saved and the previous one is kept (", 0), 0u)
        << e.what();
    EXPECT_EQ(e.FileName(), dir.File("DATA.zda"));
  }
  EXPECT_TRUE(ResultsChanged);
  EXPECT_FALSE(WorkingFileSaved);
  EXPECT_TRUE(w.sink.ReportLines.empty());
  EXPECT_EQ(dir.Read("DATA.~zd"), CrLf({"00011234    "}));
  // Both old files are still there, and the backup's contents are unchanged.
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"DATA.dat", "DATA.zda", "DATA.~zd", "PROJ.zpa"}));
}

TEST_F(DataTest, FailedBackupLeavesTheWorkingFileAlone) {
  data_test::WriteData(dir, Records);
  const std::string working = CrLf({"00011234", "0002", "0003", "0004", "0005"});
  dir.Write("DATA.zda", working);
  // A folder where the backup should go makes the backup fail.
  std::string folder = "mkdir '" + dir.File("DATA.~zd") + "'";
  ASSERT_EQ(std::system(folder.c_str()), 0);
  EXPECT_THROW(ReadInputData(w.window), plat::IOError);
  // The working file stays exactly as it was.
  EXPECT_EQ(dir.Read("DATA.zda"), working);
}

TEST_F(DataTest, CountCasesWorksFromTheAnswers) {
  data_test::WriteData(dir, Records);
  // Blank codes make all ten answers applicable. Only 0001's first answer holds a code, 9998.
  dir.Write("DATA.zda", CrLf({"00019998    ", "0002        ", "0003        ", "0004        ", "0005        "}));
  ASSERT_TRUE(ReadInputData(w.window));
  Respondents[0].HasApplicable = false;  // a stale flag does not count
  int32_t respondents = -1, applicable = -1, notCoded = -1;
  CountCases(respondents, applicable, notCoded);
  EXPECT_EQ(respondents, 5);
  EXPECT_EQ(applicable, 10);
  // Nine not coded means the 9998 answer counts as coded.
  EXPECT_EQ(notCoded, 9);  // the missing-data code counts as coded
}

TEST_F(DataTest, AnswersAndRespondentFlags) {
  // An answer built as not applicable starts with 9999 and its label. One built as applicable
  // starts with no code.
  TZawod notApplicable(false);
  EXPECT_EQ(notApplicable.Code(), "9999");
  EXPECT_EQ(notApplicable.CodeLabel(), "Not applicable");
  TZawod open(true);
  EXPECT_FALSE(open.HasCode());
  EXPECT_EQ(open.Code(), "");
  EXPECT_TRUE(open.AssignCode("1000"));
  EXPECT_EQ(open.CodeLabel(), "Managers");
  // An unknown code is refused and the previous code stays. Four blanks clear it.
  EXPECT_FALSE(open.AssignCode("1001"));
  EXPECT_EQ(open.Code(), "1000");
  EXPECT_TRUE(open.AssignCode("    "));
  EXPECT_FALSE(open.HasCode());
  TKat stranger("1234");
  // A category object outside Categories is refused even though its code looks valid.
  EXPECT_FALSE(open.SetCategory(stranger));  // only a category of Categories can be given
  EXPECT_FALSE(open.HasCode());
  EXPECT_TRUE(open.SetCategory(*Categories.Objects(1)));
  EXPECT_EQ(open.CategoryIndex(), 1);
  EXPECT_EQ(open.Category(), Categories.Objects(1));
  open.SetMissing();
  EXPECT_EQ(open.Code(), "9998");
  // Missing data, 9998, has no category object.
  EXPECT_EQ(open.Category(), nullptr);

  // Records[3] has both filters blank, so both answers start out not applicable.
  Respondents.AddRecord(Records[3]);
  TOsoba& p = Respondents[0];
  EXPECT_EQ(p.Id, "0004");
  // HasApplicable changes only when this is called, not when an answer's flag is set.
  p.UpdateHasApplicable();
  EXPECT_FALSE(p.HasApplicable);
  p.Occupations[1].Applicable = true;
  p.UpdateHasApplicable();
  EXPECT_TRUE(p.HasApplicable);
}

TEST_F(DataTest, AnswerLabelsAreFoundIgnoringLetterCaseAndTheRecordKeepsItsText) {
  data_test::StartSession(dir);
  ASSERT_TRUE(data_test::ReadParameters(
      dir, {"#R 1-2 ID", "#J A Name", "#I1 3-4 Kind", "#T AB Alpha", "#I2 5-6 Plain"}, w));
  // "ab" and "AB" both find the label "AB", while " b" is zero-filled to "0b".
  for (const std::string record : {"01ab 5", "02AB 5", "03 b 5", "04ab 5"}) Respondents.AddRecord(record);
  EXPECT_EQ(Respondents[0].FieldValue(0, 1), "Alpha");
  EXPECT_EQ(Respondents[1].FieldValue(0, 1), "Alpha");
  EXPECT_EQ(Respondents[2].FieldValue(0, 1), "0b");
  EXPECT_EQ(Respondents[3].FieldValue(0, 1), "Alpha");
  EXPECT_EQ(Respondents[2].FieldValue(0, 2), " 5");  // no labels: the raw text
  // The record keeps its text as read.
  EXPECT_EQ(Respondents[2].Record(), "03 b 5");
}

TEST_F(DataTest, LabelLookUpsStayRightBeyondTheRememberedValues) {
  // Short and long field values, more distinct ones than the reader remembers.
  data_test::StartSession(dir);
  ASSERT_TRUE(data_test::ReadParameters(
      dir, {"#R 1-5 ID", "#J A Name", "#I1 1-5 Short", "#T 4242 Short label", "#I2 6-14 Long", "#T 4242 Long label"}, w));
  // 5000 records, with the same number right-aligned in a 5-wide field and a 9-wide field. Each
  // value without a label must come out zero-filled, and only 4242 may get the labels.
  for (int i = 0; i < 10000; i += 2) {
    std::string v = std::to_string(i);
    Respondents.AddRecord(std::string(5 - v.size(), ' ') + v + std::string(9 - v.size(), ' ') + v);
  }
  for (int i = 0; i < 10000; i += 2) {
    SCOPED_TRACE(i);
    const TOsoba& p = Respondents[static_cast<size_t>(i / 2)];
    std::string v = std::to_string(i);
    EXPECT_EQ(p.FieldValue(0, 1), i == 4242 ? "Short label" : std::string(5 - v.size(), '0') + v);
    EXPECT_EQ(p.FieldValue(0, 2), i == 4242 ? "Long label" : std::string(9 - v.size(), '0') + v);
    // Stops at the first failing record instead of printing thousands of failures.
    if (testing::Test::HasFailure()) break;
  }
}

TEST_F(DataTest, RecordsShorterThanTheirFieldsAreCutForgivingly) {
  // Outside the reader nothing guarantees the length: every cut stays inside the record.
  for (const std::string record : {"", "0", "00019", "000103CO", "000103COOK   "}) {
    SCOPED_TRACE(record);
    Respondents.Clear();
    TOsoba& p = Respondents.AddRecord(record);
    EXPECT_EQ(p.Id, record.substr(0, std::min<size_t>(4, record.size())));
    EXPECT_LE(p.FieldValue(0, 1).size(), 6u);
    // The status field is zero-filled to its two columns even when the record ends before it.
    EXPECT_EQ(p.FieldValue(0, 2).size(), 2u);  // zero-filled to the field's width
    EXPECT_LE(p.FieldValue(1, 1).size(), 5u);
    // A variable index past the two defined gives an empty value.
    EXPECT_EQ(p.FieldValue(7, 1), "");
  }
}

// Copies every respondent, with its answers, to the end of Respondents until there are copies
// sets in all; the saved files are then the first set's lines repeated.
void RepeatRespondents(size_t copies) {
  // Taken before the loop so that only the original respondents are copied, never the copies.
  const size_t n = Respondents.size();
  for (size_t c = 1; c < copies; ++c)
    for (size_t i = 0; i < n; ++i) {
      const TOsoba& from = Respondents[i];
      TOsoba& to = Respondents.AddRecord(from.Record());
      for (size_t k = 0; k < from.Occupations.size(); ++k) to.Occupations[k] = from.Occupations[k];
      // The copied answers may differ from those the record's filters gave, so the flag is
      // recomputed.
      to.UpdateHasApplicable();
    }
}

TEST_F(DataTest, ASaveOfManyRespondentsIsWholeAcrossTheWrittenPieces) {
  data_test::WriteData(dir, Records);
  ASSERT_TRUE(ReadInputData(w.window));
  Respondents[0].Occupations[0].SetCategory(*Categories.Objects(1));
  Respondents[0].Occupations[1].SetMissing();
  Respondents[2].Occupations[1].SetNotApplicable();
  SaveWorkingFile(w.window);
  const std::string one = dir.Read("DATA.zda");
  // 3 << 20 is 3145728 bytes. With one set of 70 bytes, five lines of 14, that gives 44938 sets.
  // The file is several pieces long and ends partway into one.
  const size_t copies = (size_t{3} << 20) / one.size();  // the file is written in 1 MB pieces
  RepeatRespondents(copies);
  SaveWorkingFile(w.window);
  std::string expected;
  for (size_t c = 0; c < copies; ++c) expected += one;
  const std::string saved = dir.Read("DATA.zda");
  // Sizes are compared first, and the contents with == inside EXPECT_TRUE, so a failure does not
  // print megabytes of text.
  ASSERT_EQ(saved.size(), expected.size());
  EXPECT_TRUE(saved == expected);
}

}  // namespace
