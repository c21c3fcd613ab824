// The coding-parameters file: the line grammar, every message with its line number and order,
// the "while no error" gating, the group labels, and the stored declarations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coding/CodingProject.h"
#include "data_TestProject.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

namespace {

using namespace coding;
using data_test::TestWindow;
using testing_support::TempDir;

// Message expected when an #I, #F, #S or #X14 line comes before any #J line.
const std::string NoVariable = "No occupation variable declared (J) before this line";

std::vector<std::string> Entry(int line, const std::string& text, const std::string& message) {
  return {" ", "*** Error in line " + std::to_string(line) + " \"" + text + "\":", message};
}
// Same three-line shape for faults found only after the last line, such as a missing respondent
// ID. These name the file rather than a line, and they come after every line entry.
std::vector<std::string> FileEntry(const std::string& message) {
  return {" ", "*** Error in coding parameters file", message};
}
// Expected error pages are built by appending entries in the order the reader emits them.
// ErrorLines is compared as a whole, so both content and order must match.
void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

// Each test gets a fresh temporary directory with a session started in it. Read passes the lines,
// the directory and w to data_test::ReadParameters and returns its result. The reader's output is
// then checked in the session globals (Variables, CodeWidth, RespId*, group labels).
class ParamsTest : public ::testing::Test {
 protected:
  // Tests that loop over several cases call data_test::StartSession again, and clear the sink, to
  // reset between cases.
  void SetUp() override { data_test::StartSession(dir); }
  bool Read(const std::vector<std::string>& lines) { return data_test::ReadParameters(dir, lines, w); }
  TempDir dir;
  TestWindow w;
};

// ---- Grammar of one line ----

struct GrammarCase {
  // The input line, then the identifier, first parameter and second parameter the getters should
  // return.
  std::string line, id, p1, p2;
  // Whether ParseFieldLocation should accept the first parameter. When it does, a and b are the
  // expected first and last columns.
  bool locationOk;
  int32_t a, b;
  // What ParseValueRange should leave in its low and high outputs.
  std::string low, high;
};

// The cases show these rules. The identifier is upper-cased and may have several letters. Single
// quotes group words, and an unclosed quote runs to the line's end. A blank right after "#" leaves
// the identifier empty, and a tab is not a separator. Columns accept $-hex forms and may start at
// 0. ParseValueRange sets low equal to high when there is no dash, and keeps blanks that were
// inside quotes.
TEST(ParameterLineGrammar, IdentifierParametersLocationAndRange) {
  // Width is last column minus first plus one. So 0-2147483647 gives 2147483648, one past the
  // 32-bit maximum, and fails. By contrast, 0-2147483646 gives exactly 2147483647 and
  // 2147483646-2147483647 gives 2, so both pass.
  const std::vector<GrammarCase> cases = {
      {"#R 1-6 'Respondent number'", "R", "1-6", "Respondent number", true, 1, 6, "Respondent number", "Respondent number"},
      {"#r 1-6 ID", "R", "1-6", "ID", true, 1, 6, "ID", "ID"},
      {"#RESP 1-6 ID", "RESP", "1-6", "ID", true, 1, 6, "ID", "ID"},
      {"#T '1' 'Yes, full time'", "T", "1", "Yes, full time", false, 0, 0, "Yes, full time", "Yes, full time"},
      {"#J OCC1 'Main occupation", "J", "OCC1", "Main occupation", false, 0, 0, "Main occupation", "Main occupation"},
      {"#T 'no closing quote here", "T", "no closing quote here", "", false, 0, 0, "closing quote here", "closing quote here"},
      {"#T x' y", "T", "x", "y", false, 0, 0, "y", "y"},
      {"#T  1   two words  ", "T", "1", "two words", true, 1, 1, "two words", "two words"},
      {"# T 1", "", "T", "1", false, 0, 0, "1", "1"},
      {"#J\tA B", "J\tA", "B", "", false, 0, 0, "", ""},
      {"#F 7-8 1-5", "F", "7-8", "1-5", true, 7, 8, "1", "5"},
      {"#F 7-8 3", "F", "7-8", "3", true, 7, 8, "3", "3"},
      {"#F 7-8", "F", "7-8", "", true, 7, 8, "", ""},
      {"#F 7-8 -5", "F", "7-8", "-5", true, 7, 8, "", ""},
      {"#F 7-8 5-", "F", "7-8", "5-", true, 7, 8, "5", ""},
      {"#F 7-8 ' 1-5 '", "F", "7-8", "1-5", true, 7, 8, " 1", "5 "},
      {"#I1 9 Text", "I1", "9", "Text", true, 9, 9, "Text", "Text"},
      {"#I1 $A-$F Text", "I1", "$A-$F", "Text", true, 10, 15, "Text", "Text"},
      {"#R 0-5 ID", "R", "0-5", "ID", true, 0, 5, "ID", "ID"},
      {"#I1 x-3 Text", "I1", "x-3", "Text", false, 0, 0, "Text", "Text"},
      {"#I1 3- Text", "I1", "3-", "Text", false, 0, 0, "Text", "Text"},
      {"#I1 -3 Text", "I1", "-3", "Text", false, 0, 0, "Text", "Text"},
      {"#I1", "I1", "", "", false, 0, 0, "", ""},
      // A last column before the first, or a width beyond 32 bits, is a faulty location; any
      // column that fits 32 bits is not.
      {"#I1 20-9 Text", "I1", "20-9", "Text", false, 0, 0, "Text", "Text"},
      {"#I1 -2147483648-2147483647 T", "I1", "-2147483648-2147483647", "T", false, 0, 0, "T", "T"},
      {"#I1 1-99999999999 T", "I1", "1-99999999999", "T", false, 0, 0, "T", "T"},
      {"#I1 2147483646-2147483647 Far", "I1", "2147483646-2147483647", "Far", true, 2147483646, 2147483647, "Far", "Far"},
      {"#I1 2147483647 T", "I1", "2147483647", "T", true, 2147483647, 2147483647, "T", "T"},
      {"#I1 1-100000 T", "I1", "1-100000", "T", true, 1, 100000, "T", "T"},
      {"#F 1-2147483647 1-5", "F", "1-2147483647", "1-5", true, 1, 2147483647, "1", "5"},
      {"#R 0-2147483646 ID", "R", "0-2147483646", "ID", true, 0, 2147483646, "ID", "ID"},
      {"#R 0-2147483647 ID", "R", "0-2147483647", "ID", false, 0, 0, "ID", "ID"},
  };
  for (const GrammarCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(GetCommandId(c.line), c.id);
    EXPECT_EQ(GetFirstParameter(c.line), c.p1);
    EXPECT_EQ(GetSecondParameter(c.line), c.p2);
    // a and b start at -7, and low and high at "x". This way the checks prove a result was
    // actually written, even when the expected value is 0 or empty.
    int32_t a = -7, b = -7;
    EXPECT_EQ(ParseFieldLocation(c.line, a, b), c.locationOk);
    if (c.locationOk) {
      EXPECT_EQ(a, c.a);
      EXPECT_EQ(b, c.b);
    }
    std::string low = "x", high = "x";
    ParseValueRange(c.line, low, high);
    EXPECT_EQ(low, c.low);
    EXPECT_EQ(high, c.high);
  }
}

// Worked: the 9999 characters counted from the blank after A are that blank plus 9998 letters, so
// the parameter has 9998 characters.
TEST(ParameterLineGrammar, SecondParameterIsCutAt9999Characters) {
  // The rest of the line counts from the blank that ends the first parameter.
  std::string line = "#J A " + std::string(12000, 'n');
  EXPECT_EQ(GetSecondParameter(line).size(), 9998u);
}

// ---- Main path ----

TEST_F(ParamsTest, ExampleFileIsReadAndReported) {
  // The first line has no "#", so it yields neither an error nor a declaration.
  ASSERT_TRUE(Read({"Example project", "#R 1-6 'Respondent number'", "#J OCC1 'Main occupation'",
                    "#F 7-8 1-5", "#I1 9-58 'Occupation as described'", "#I2 59-59 'Employment status'",
                    "#T 1 'Employee'", "#T 2 'Self-employed'"}));
  EXPECT_TRUE(w.sink.ErrorLines.empty());
  // A successful read adds exactly one report line, which names the parameters file.
  EXPECT_EQ(w.sink.ReportLines,
            std::vector<std::string>{"Coding parameters successfully read-in from file: " + dir.Path() + "PROJ.zpa"});
  // No line here sets CodeWidth or RespIdMnemo, yet the read gives them 4 and REC_ID. The #R line
  // supplies only the columns and the label.
  EXPECT_EQ(CodeWidth, 4);
  EXPECT_EQ(RespIdStart, 1);
  EXPECT_EQ(RespIdWidth, 6);
  EXPECT_EQ(RespIdMnemo, "REC_ID");
  EXPECT_EQ(RespIdLabel, "Respondent number");
  ASSERT_EQ(Variables.size(), 1u);
  const TDokumZaw& v = *Variables[0];
  EXPECT_EQ(v.Mnemo, "OCC1");
  EXPECT_EQ(v.Name, "Main occupation");
  EXPECT_EQ(v.FilterStart, 7);
  EXPECT_EQ(v.FilterWidth, 2);
  // Filter bounds are zero-padded to the filter width. Columns 7-8 are 2 wide, so 1 and 5 become
  // 01 and 05.
  EXPECT_EQ(v.FilterLow, "01");
  EXPECT_EQ(v.FilterHigh, "05");
  EXPECT_EQ(v.FieldStart[1], 9);
  // 58 - 9 + 1 = 50.
  EXPECT_EQ(v.FieldWidth[1], 50);
  EXPECT_EQ(v.FieldText[1], "Occupation as described");
  EXPECT_EQ(v.FieldStart[2], 59);
  EXPECT_EQ(v.FieldWidth[2], 1);
  // The #T lines follow #I2, so they become field 2's answer labels, in declaration order.
  ASSERT_EQ(v.FieldAnswers[2].Count(), 2);
  EXPECT_EQ(v.FieldAnswers[2].Objects(0)->Code, "1");
  EXPECT_EQ(v.FieldAnswers[2].Objects(1)->Text, "Self-employed");
  // Field 3 was never declared, so its start stays 0.
  EXPECT_EQ(v.FieldStart[3], 0);
  EXPECT_FALSE(Group14Declared);
  EXPECT_FALSE(ScalesDeclared);
  EXPECT_EQ(AllGroup14Labels.Count(), 0);
}

// The respondent ID is the only declaration the end-of-file checks require.
TEST_F(ParamsTest, RespondentIdAloneIsEnough) {
  EXPECT_TRUE(Read({"#R 1-6 ID"}));
  EXPECT_TRUE(Variables.empty());
}

// The file is written directly under a lower-case name with an upper-case extension, bypassing
// Read, and the read still finds it.
TEST_F(ParamsTest, FileIsTakenUnderTheParametersExtensionInAnyLetterCase) {
  dir.Write("proj.ZPA", testing_support::CrLf({"#R 1-6 ID"}));
  EXPECT_TRUE(ReadCodingParameters(w.window));
}

// Nothing was written to the directory, so the read throws rather than returning false, and no
// report line appears.
TEST_F(ParamsTest, MissingFileRaisesTheInputOutputError) {
  EXPECT_THROW(ReadCodingParameters(w.window), plat::IOError);
  EXPECT_TRUE(w.sink.ReportLines.empty());
}

TEST_F(ParamsTest, MnemonicIsUpperCasedAndScalesAndGroupSuffixesStayAsWritten) {
  // Only the #J mnemonic is upper-cased: ab_1 becomes AB_1, while the scale's sc and the group's
  // gr keep their case.
  std::vector<std::string> lines = {"#R 1-6 ID", "#J ab_1 Name", "#S3 sc Scale three", "#X14 gr 'Groups'"};
  // All 14 group codes get labels so the after-read check for every category passes. Code 1 is
  // stored as 01.
  for (int g = 1; g <= 14; ++g) lines.push_back("#T " + std::to_string(g) + " Group " + std::to_string(g));
  ASSERT_TRUE(Read(lines));
  const TDokumZaw& v = *Variables[0];
  EXPECT_EQ(v.Mnemo, "AB_1");
  EXPECT_TRUE(v.HasScales);
  EXPECT_EQ(v.ScaleMnemo[3], "sc");
  EXPECT_EQ(v.ScaleName[3], "Scale three");
  // Scale arrays are indexed by the number in the identifier, and only #S3 was given.
  EXPECT_EQ(v.ScaleMnemo[1], "");
  EXPECT_EQ(v.Group14Mnemo, "gr");
  EXPECT_EQ(v.Group14Name, "Groups");
  EXPECT_TRUE(ScalesDeclared);
  EXPECT_TRUE(Group14Declared);
  EXPECT_EQ(v.Group14Labels.Objects(0)->Code, "01");
}

TEST_F(ParamsTest, FilterRanges) {
  struct Case {
    std::vector<std::string> filterLines;
    int32_t start, width;
    std::string low, high;
  };
  // With 5- the empty upper bound is still padded, to 00. With -5 no range is taken at all, so
  // both bounds stay empty. #FILTER also counts as a filter line, and a single column gives width
  // 1.
  const std::vector<Case> cases = {
      {{"#F 7-8 1-5"}, 7, 2, "01", "05"},
      {{"#F 7-8 3"}, 7, 2, "03", "03"},
      {{"#F 7-8"}, 7, 2, "", ""},
      {{"#F 7-8 -5"}, 7, 2, "", ""},
      {{"#F 7-8 5-"}, 7, 2, "05", "00"},
      {{"#FILTER 12"}, 12, 1, "", ""},
      {{"#F 2147483646-2147483647"}, 2147483646, 2, "", ""},
      // A second filter line replaces the columns, and the range only when it gives one.
      {{"#F 7-8 1-5", "#F 10-12"}, 10, 3, "01", "05"},
      {{"#F 7-8 1-5", "#F 10-12 7-9"}, 10, 3, "007", "009"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filterLines.back());
    // Every Read starts afresh, so the cases share one fixture without a new session. In the
    // two-line cases, #F 10-12 alone keeps 01 and 05 at the old width of 2, while a new range is
    // padded to the new width 3.
    std::vector<std::string> lines = {"#R 1-6 ID", "#J A Name"};
    Append(lines, c.filterLines);
    ASSERT_TRUE(Read(lines));
    const TDokumZaw& v = *Variables[0];
    EXPECT_EQ(v.FilterStart, c.start);
    EXPECT_EQ(v.FilterWidth, c.width);
    EXPECT_EQ(v.FilterLow, c.low);
    EXPECT_EQ(v.FilterHigh, c.high);
  }
}

TEST_F(ParamsTest, FieldNumbersAndColumnsTakeTheRunTimeIntegerForms) {
  // Field numbers and columns take $-hex, 0x and bare-x hex, leading zeros and a plus sign. So $D
  // is field 13, 0x0A-x0B is columns 10 to 11 (width 2), and $C is column 12.
  ASSERT_TRUE(Read({"#R 1-6 ID", "#J A Name", "#I$D 9-9 Hex", "#I05 0x0A-x0B Leading", "#I+2 $C Signed",
                    "#Ix3 13-14 LetterX"}));
  const TDokumZaw& v = *Variables[0];
  EXPECT_EQ(v.FieldStart[13], 9);
  EXPECT_EQ(v.FieldStart[5], 10);
  EXPECT_EQ(v.FieldWidth[5], 2);
  EXPECT_EQ(v.FieldStart[2], 12);
  EXPECT_EQ(v.FieldWidth[2], 1);
  EXPECT_EQ(v.FieldText[3], "LetterX");
  // Every faulty line is reported and reading goes on. 0x0E is 14, past 13. 2147483648 does not
  // fit 32 bits, so the identifier itself is rejected. A quoted location with a leading blank is
  // not accepted.
  EXPECT_FALSE(Read({"#R 1-6 ID", "#J A Name", "#I0x0E 9-9 T", "#I2147483648 9-9 T", "#I1 ' 9' T"}));
  std::vector<std::string> expected = Entry(3, "#I0x0E 9-9 T", "Number of information field out of range <1-13>");
  Append(expected, Entry(4, "#I2147483648 9-9 T", "Command identifier cannot be accepted"));
  Append(expected, Entry(5, "#I1 ' 9' T", "Data field location not properly declared"));
  EXPECT_EQ(w.sink.ErrorLines, expected);
}

TEST_F(ParamsTest, AnswerLabelsAreZeroPaddedAndTheFirstTextStays) {
  // Codes are zero-padded to the field width (columns 59-60, so 2). Both 5 and 05 become 05; the
  // later duplicate adds nothing and Employee stays. The quoted ' 7' becomes 07.
  ASSERT_TRUE(Read({"#R 1-6 ID", "#J A Name", "#I2 59-60 Status", "#T 5 Employee", "#T 05 Other",
                    "#T ' 7' Seven"}));
  const auto& labels = Variables[0]->FieldAnswers[2];
  ASSERT_EQ(labels.Count(), 2);
  // Strings holds the same padded code as the label's Code.
  EXPECT_EQ(labels.Strings(0), "05");
  EXPECT_EQ(labels.Objects(0)->Code, "05");
  EXPECT_EQ(labels.Objects(0)->Text, "Employee");
  EXPECT_EQ(labels.Objects(1)->Code, "07");
}

TEST_F(ParamsTest, AnswerLabelWithoutContextIsIgnored) {
  // The four labels follow the #R, #J, #F and #S lines. None of them is stored or faulted, and
  // declaring #I1 twice is no fault either.
  ASSERT_TRUE(Read({"#R 1-6 ID", "#T 1 Before", "#J A Name", "#T 1 AfterJ", "#I1 9-9 F", "#F 7-8",
                    "#T 1 AfterF", "#I1 9-9 F", "#S1 S Scale", "#T 1 AfterS", "#R 1-6 Again?"}) == false);
  // Only the repeated respondent ID is a fault; the three context-less labels store nothing.
  std::vector<std::string> expected = Entry(11, "#R 1-6 Again?", "Repeated declaration of respondent ID");
  EXPECT_EQ(w.sink.ErrorLines, expected);
  // The #F and #S lines between #I1 and the labels end field 1's label context, so field 1 has no
  // labels.
  EXPECT_EQ(Variables[0]->FieldAnswers[1].Count(), 0);
}

// ---- Messages of one faulty line ----

struct FaultCase {
  std::vector<std::string> lines;  // after "#R 1-6 ID" and "#J OCC1 Name" (lines 1 and 2)
  std::vector<std::pair<int, std::string>> faults;  // line number, message
};

TEST_F(ParamsTest, MessagesOfFaultyLinesInTheOrderOfTheChecks) {
  const std::string mnemo = " contains unaccepted characters or starts with a digit";
  const std::vector<FaultCase> cases = {
      {{"# "}, {{3, "Command identifier cannot be accepted"}}},
      {{"#S7 A Label"}, {{3, "Command identifier cannot be accepted"}}},
      {{"#X15 A Label"}, {{3, "Command identifier cannot be accepted"}}},
      {{"#Q"}, {{3, "Command identifier cannot be accepted"}}},
      {{"#IX 9-20 T"}, {{3, "Command identifier cannot be accepted"}}},
      {{"#I14 9-20 T"}, {{3, "Number of information field out of range <1-13>"}}},
      {{"#I0 9-20 T"}, {{3, "Number of information field out of range <1-13>"}}},
      {{"#I-1 9-20 T"}, {{3, "Number of information field out of range <1-13>"}}},
      {{"#R x-6 ID"},
       {{3, "Respondent ID location not properly specified"}, {3, "Repeated declaration of respondent ID"}}},
      {{"#R 1-6"}, {{3, "Respondent ID var label not specified"}, {3, "Repeated declaration of respondent ID"}}},
      {{"#R 1-6 ID"}, {{3, "Repeated declaration of respondent ID"}}},
      {{"#J"}, {{3, "First parameter (var mnemo) is missing"}, {3, "2nd parameter (var name) is missing"}}},
      {{"#J 1AB Name"}, {{3, "Var mnemo=\"1AB\"" + mnemo}}},
      {{"#J 'AB C' Name"}, {{3, "Var mnemo=\"AB C\"" + mnemo}}},
      {{"#J ab-1 Name"}, {{3, "Var mnemo=\"AB-1\"" + mnemo}}},
      // A name the command file's readers would not take as a variable's.
      {{"#J _B 'Second'"}, {{3, "Var mnemo=\"_B\"" + mnemo}}},
      {{"#J _ Name"}, {{3, "Var mnemo=\"_\"" + mnemo}}},
      {{"#J ABCDEF Name"}, {{3, "Length of var mnemo exceeds 5 chars"}}},
      {{"#J 1ABCDE"},
       {{3, "Length of var mnemo exceeds 5 chars"}, {3, "Var mnemo=\"1ABCDE\"" + mnemo},
        {3, "2nd parameter (var name) is missing"}}},
      {{"#F x"}, {{3, "Filter location unproperly specified"}}},
      {{"#F 8-7"}, {{3, "Filter location unproperly specified"}}},
      {{"#F 7-8 100-200"}, {{3, "Filter range contains numbers out of filter field width"}}},
      {{"#F 7-8 1-100"}, {{3, "Filter range contains numbers out of filter field width"}}},
      // Values of these fields are held zero-filled to the field's width.
      {{"#F 7-100006 1-5"}, {{3, "Filter range cannot be checked on a field wider than 99999 columns"}}},
      {{"#I2 9-100008 Far", "#T 1 One"},
       {{4, "Answer codes cannot be declared for a field wider than 99999 columns"}}},
      // Also where the range or the codes come from an earlier line of the same field.
      {{"#F 7-8 1-5", "#F 7-100006"},
       {{4, "Filter range cannot be checked on a field wider than 99999 columns"}}},
      {{"#I2 9-10 Far", "#T 1 One", "#I2 9-100008 Far"},
       {{5, "Answer codes cannot be declared for a field wider than 99999 columns"}}},
      {{"#I2 x Text"}, {{3, "Data field location not properly declared"}}},
      {{"#I2 20-9 Text"}, {{3, "Data field location not properly declared"}}},
      {{"#I2 9-20"}, {{3, "Information field description not specified"}}},
      {{"#I2 x"}, {{3, "Data field location not properly declared"}, {3, "Information field description not specified"}}},
      {{"#T"}, {{3, "No answer code"}, {3, "No answer description"}}},
      {{"#I2 59-60 Status", "#T 123 Text"}, {{4, "Length of answer code exceeds data field width"}}},
      {{"#X14 G Groups", "#T 123 Text"}, {{4, "Length of answer code exceeds 2 chars"}, {4, "Code out of range"}}},
      {{"#X14 G Groups", "#T 15 Text"}, {{4, "Code out of range"}}},
      {{"#X14 G Groups", "#T 97 Text"}, {{4, "Code out of range"}}},
      {{"#X14 G Groups", "#T 0 Text"}, {{4, "Code out of range"}}},
      {{"#X14 G Groups", "#T AB Text"}, {{4, "Code out of range"}}},
      // Forms the integer conversion would take are not decimal group codes.
      {{"#X14 G Groups", "#T $E Text"}, {{4, "Code out of range"}}},
      {{"#X14 G Groups", "#T x9 Text"}, {{4, "Code out of range"}}},
      {{"#X14 G Groups", "#T +1 Text"}, {{4, "Code out of range"}}},
      {{"#X14 G Groups", "#T x0A Text"}, {{4, "Length of answer code exceeds 2 chars"}, {4, "Code out of range"}}},
      {{"#S1"}, {{3, "1st parameter (var mnemo) missing"}, {3, "2nd parameter (var name) missing"}}},
      {{"#S2 ABCD Label"}, {{3, "Length of var mnemo exceeds 3 chars"}}},
      {{"#S2 AB Label", "#S2 CD Other"}, {{4, "Repeated declaration of scale no 2"}}},
      {{"#X14"}, {{3, "1st parameter (var mnemo) not specified"}, {3, "2nd parameter (var name) not specified"}}},
      {{"#X14 ABCD L"}, {{3, "Length of var mnemo exceeds 3 chars"}}},
      {{"#X14 G L", "#X14 H M"}, {{4, "Repeated declaration of X14"}}},
  };
  // Each case restarts the session and clears the sink, because the error page keeps entries
  // across reads.
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.lines.back());
    data_test::StartSession(dir);
    w.sink.ErrorLines.clear();
    w.sink.ReportLines.clear();
    std::vector<std::string> lines = {"#R 1-6 ID", "#J OCC1 Name"};
    Append(lines, c.lines);
    EXPECT_FALSE(Read(lines));
    std::vector<std::string> expected;
    // Line numbers are 1-based, so the quoted text is lines[n - 1].
    for (const auto& [n, message] : c.faults) Append(expected, Entry(n, lines[n - 1], message));
    EXPECT_EQ(w.sink.ErrorLines, expected);
    // A failed read writes no success report.
    EXPECT_TRUE(w.sink.ReportLines.empty());
  }
}

TEST_F(ParamsTest, LinesNeedingAVariableBeforeThemAreFaults) {
  for (const std::string line : {"#I1 9-20 Text", "#F 7-8 1-5", "#S1 S Scale", "#X14 G Groups"}) {
    SCOPED_TRACE(line);
    data_test::StartSession(dir);
    w.sink.ErrorLines.clear();
    EXPECT_FALSE(Read({"#R 1-6 ID", line, "#T 1 Label"}));
    EXPECT_EQ(w.sink.ErrorLines, Entry(2, line, NoVariable));
    EXPECT_TRUE(Variables.empty());
  }
}

TEST_F(ParamsTest, GoodGroupLabelCodes) {
  // 98 is declared before the group codes, yet the merged list holds groups 1-14, then 98, then
  // 99. The read adds 99 as Not applicable even though no line declares it, giving 16 entries.
  std::vector<std::string> lines = {"#R 1-6 ID", "#J A Name", "#X14 G Groups", "#T 98 'No answer'"};
  for (int g = 1; g <= 14; ++g) lines.push_back("#T " + std::to_string(g) + " G" + std::to_string(g));
  ASSERT_TRUE(Read(lines));
  ASSERT_EQ(AllGroup14Labels.Count(), 16);
  EXPECT_EQ(AllGroup14Labels.Strings(0), "01");
  EXPECT_EQ(AllGroup14Labels.Strings(14), "98");
  EXPECT_EQ(AllGroup14Labels.Objects(14)->Text, "No answer");
  EXPECT_EQ(AllGroup14Labels.Objects(15)->Code, "99");
  EXPECT_EQ(AllGroup14Labels.Objects(15)->Text, "Not applicable");
}

// ---- Checks after the last line ----

TEST_F(ParamsTest, NoCommandLineGivesOnlyTheMissingRespondentId) {
  // Lines without a leading "#" are comments, so only the after-read check fires.
  EXPECT_FALSE(Read({"just a comment", "", "x"}));
  EXPECT_EQ(w.sink.ErrorLines, FileEntry("No respondent ID declaration"));
}

TEST_F(ParamsTest, RespondentIdInColumnZeroIsStoredButCountsAsMissing) {
  // The column-0 location parses and the mnemonic is set, yet the end check treats the respondent
  // ID as undeclared.
  EXPECT_FALSE(Read({"#R 0-5 ID"}));
  EXPECT_EQ(RespIdMnemo, "REC_ID");
  EXPECT_EQ(w.sink.ErrorLines, FileEntry("No respondent ID declaration"));
}

TEST_F(ParamsTest, LineNumbersCountEveryLineAndABlankBeforeTheHashMakesAComment) {
  EXPECT_FALSE(Read({"Title", "", " #R 1-6 ID", "#", "#J A Name", "#Q 1"}));
  std::vector<std::string> expected = Entry(6, "#Q 1", "Command identifier cannot be accepted");
  Append(expected, FileEntry("No respondent ID declaration"));
  EXPECT_EQ(w.sink.ErrorLines, expected);
}

TEST_F(ParamsTest, AfterTheFirstErrorNothingIsStoredAndStoredStateChecksAreSkipped) {
  EXPECT_FALSE(Read({"#R 1-6 ID", "#J", "#F 7-8 100-200", "#J B Name", "#I1 9", "#S1 AB L", "#S1 CD L",
                     "#X14 G L", "#T 123 Text", "#R 1-6 ID"}));
  std::vector<std::string> expected;
  Append(expected, Entry(2, "#J", "First parameter (var mnemo) is missing"));
  Append(expected, Entry(2, "#J", "2nd parameter (var name) is missing"));
  Append(expected, Entry(5, "#I1 9", "Information field description not specified"));
  Append(expected, Entry(10, "#R 1-6 ID", "Repeated declaration of respondent ID"));
  EXPECT_EQ(w.sink.ErrorLines, expected);
  EXPECT_TRUE(Variables.empty());
}

// Thirteen labels leave category 14 without one. The end check reports this against the file, and
// the read fails without a report.
TEST_F(ParamsTest, GroupLabelsMissingOneGroup) {
  std::vector<std::string> lines = {"#R 1-6 ID", "#J A Name", "#X14 G Groups"};
  for (int g = 1; g <= 13; ++g) lines.push_back("#T " + std::to_string(g) + " G");
  EXPECT_FALSE(Read(lines));
  EXPECT_EQ(w.sink.ErrorLines, FileEntry("Label for category 14 not defined"));
  EXPECT_TRUE(w.sink.ReportLines.empty());
}

TEST_F(ParamsTest, GroupLabelsAreMergedOverVariablesTheLaterTextStaying) {
  // A has labels 1-7; B's #T 8 follows #I1, so it is a field label; C has labels 5-14. In the
  // merged list, 1-4 keep A's texts, 5-14 take C's, and 98, declared by no variable, gets Missing
  // data.
  std::vector<std::string> lines = {"#R 1-6 ID", "#J A First", "#X14 G Groups"};
  for (int g = 1; g <= 7; ++g) lines.push_back("#T " + std::to_string(g) + " First" + std::to_string(g));
  Append(lines, {"#J B Second", "#I1 9-9 F", "#T 8 NotAGroup", "#J C Third", "#X14 H Groups"});
  for (int g = 5; g <= 14; ++g) lines.push_back("#T " + std::to_string(g) + " Third" + std::to_string(g));
  ASSERT_TRUE(Read(lines));
  ASSERT_EQ(AllGroup14Labels.Count(), 16);
  EXPECT_EQ(AllGroup14Labels.Objects(3)->Text, "First4");
  EXPECT_EQ(AllGroup14Labels.Objects(4)->Text, "Third5");
  EXPECT_EQ(AllGroup14Labels.Objects(14)->Text, "Missing data");
  // The merged list holds copies: the variables' own labels keep their texts.
  EXPECT_EQ(Variables[0]->Group14Labels.Objects(4)->Text, "First5");
  // Variables[2] is C, whose first label is code 5. Merged entry 4 is also code 5, but a different
  // object.
  EXPECT_NE(AllGroup14Labels.Objects(4), Variables[2]->Group14Labels.Objects(0));
}

TEST_F(ParamsTest, EveryReadStartsAfreshAndTheErrorPageKeepsEarlierEntries) {
  // The second read replaces Variables and CodeWidth, leaving only B. The first read's line entry
  // stays on the error page, ahead of the second read's file entry.
  EXPECT_FALSE(Read({"#R 1-6 ID", "#J A Name", "#Q"}));
  EXPECT_FALSE(Read({"#J B Name"}));
  std::vector<std::string> expected = Entry(3, "#Q", "Command identifier cannot be accepted");
  Append(expected, FileEntry("No respondent ID declaration"));
  EXPECT_EQ(w.sink.ErrorLines, expected);
  ASSERT_EQ(Variables.size(), 1u);
  EXPECT_EQ(Variables[0]->Mnemo, "B");
  EXPECT_EQ(CodeWidth, 4);
}

}  // namespace
