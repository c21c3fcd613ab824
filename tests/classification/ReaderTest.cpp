/*
 * Checks ReadClassification, which parses a file of header lines and tagged records (#c code, #n
 * name, #s short label, #d description) into the global Categories list and records every fault as
 * entries in ClassificationErrors. On any fault it shows one rejection box, writes the entries to
 * a listing named from BaseName and Version with an .i extension, and switches the window to the
 * error page. The Read fixture sets those globals before the file is written, and the helpers edit
 * the file from ValidClassification and build the expected entries.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "FakeIndexWindow.h"
#include "classification/ClassificationModel.h"
#include "classification/ClassificationReader.h"
#include "common/u063skaleZaw.h"
#include "platform/AnsiString.h"
#include "platform/TextFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

using namespace classification;
using classification_testing::FakeIndexWindow;
using classification_testing::ValidClassification;
using testing_support::CrLf;
using testing_support::ScriptedDialogs;
using testing_support::TempDir;
using Lines = std::vector<std::string>;

namespace {

const std::string kRejected = " Correct the errors and open the classification file once again.";

struct Read {
  TempDir dir;
  FakeIndexWindow window;
  ScriptedDialogs dialogs;
  std::string file;
  bool ok = false;

  // Version 7 gives klas.z07 and version 0 gives klas.z00; the listing name comes from the same
  // globals, so they must be set before the read.
  explicit Read(const std::string& bytes, int version = 7) {
    BaseName = dir.File("klas");
    Version = version;
    file = BaseName + ".z" + common::ZeroPadLeft(plat::IntToStr(version), 2);
    dir.Write("klas.z" + common::ZeroPadLeft(plat::IntToStr(version), 2), bytes);
  }
  // A rejected read shows one Ok box, so the box is scripted only when a rejection is expected.
  bool Run(bool expectRejection) {
    if (expectRejection)
      dialogs.ExpectBox(plat::MsgAnswer::Ok,
                        "Some errors were found during opening the "
                        "classification file '" +
                            file + "'" + kRejected);
    ok = ReadClassification(file, window, dialogs);
    EXPECT_TRUE(dialogs.Done());
    return ok;
  }
};

// Every caller expects a rejection, so the scripted box is part of the check; the entries are
// taken from the global list the read filled.
Lines ErrorsOf(const Lines& lines) {
  Read r(CrLf(lines));
  r.Run(true);
  return ClassificationErrors;
}

// Position (1-based line number) of the first line equal to text.
int LineOf(const Lines& lines, const std::string& text) {
  auto it = std::find(lines.begin(), lines.end(), text);
  // ASSERT_NE cannot stand in a function that returns a value, so a text not found only records a
  // failure and yields lines.size() + 1.
  EXPECT_NE(it, lines.end()) << text;
  return static_cast<int>(it - lines.begin()) + 1;
}

Lines LineFault(int n, const std::string& text, const std::string& line) {
  std::string s = plat::IntToStr(n);
  return {" ", "*** Error in line " + s + text, "     Line(" + s + ")='" + line + "'"};
}

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

void InsertAfter(Lines& lines, const std::string& anchor, Lines extra) {
  auto it = std::find(lines.begin(), lines.end(), anchor);
  ASSERT_NE(it, lines.end()) << anchor;
  lines.insert(it + 1, extra.begin(), extra.end());
}

void Replace(Lines& lines, const std::string& from, const std::string& to) {
  auto it = std::find(lines.begin(), lines.end(), from);
  ASSERT_NE(it, lines.end()) << from;
  *it = to;
}

}  // namespace

TEST(ReadClassification, AcceptsACleanFile) {
  Read r(CrLf(ValidClassification()));
  EXPECT_TRUE(r.Run(false));
  EXPECT_TRUE(ClassificationErrors.empty());
  // Every line before the first record is header, the trailing empty one included.
  EXPECT_EQ(HeaderLines, (Lines{"QVR-2009", "test", ""}));
  EXPECT_EQ(Categories.Count(), 373);
  EXPECT_EQ(MissingCode, "9990");
  EXPECT_EQ(NotApplicableCode, "9991");
  // 1230 has categories below it, so it is not lowest, and its display text is indented by four
  // spaces while that of 0000 has none; the description "opis 0111" splits into two words.
  const TKatZaw& c1 = *Categories.Objects(Categories.IndexOf("1230"));
  EXPECT_EQ(c1.Level, 3);
  EXPECT_FALSE(c1.IsLowest);
  EXPECT_EQ(c1.DisplayText, "    1230: Category 1230");
  const TKatZaw& c2 = *Categories.Objects(Categories.IndexOf("0111"));
  EXPECT_EQ(c2.Level, 4);
  EXPECT_TRUE(c2.IsLowest);
  EXPECT_EQ(c2.Description, "opis 0111");
  EXPECT_EQ(c2.Words.Count(), 2);
  EXPECT_EQ(Categories.Objects(Categories.IndexOf("0000"))->DisplayText, "0000: Category 0000");
  // A clean read shows the two category tabs, hides the error tab and writes no listing.
  EXPECT_EQ(r.window.calls, (Lines{"Show Panel1", "Show Panel3", "Show PageControl1",
                                   "ShowTab TabSheet1", "ShowTab TabSheet2", "HideTab TabSheet3"}));
  EXPECT_FALSE(r.dir.Exists("klas.i07"));
  for (const auto& row : common::ScaleList) EXPECT_TRUE(row.object->Defined);
}

TEST(ReadClassification, FieldsMarksAndTextLines) {
  Lines lines = ValidClassification();
  // The standard categories written in other forms, with continuation lines.
  Replace(lines, "#cm=9990", "#CM 9990");
  Replace(lines, "#cn=9991", "#Cnx=9991");
  // Lines that start no known field continue the last field: "#x not a tag" and "#" are joined
  // with one space, the empty line adds nothing and inner spaces stay. "#S = =  Krotka " loses its
  // leading "=" signs and the spaces, and "#D=x" starts a second description, the one fault.
  InsertAfter(lines, "#d=opis 9991",
              {"druga  linia", "#x not a tag", "#", "", "#S = =  Krotka ", "dalej", "#D=x"});
  Read r(CrLf(lines));
  EXPECT_FALSE(r.Run(true));
  const TKatZaw& c = *Categories.Objects(Categories.IndexOf("9991"));
  EXPECT_TRUE(c.IsNotApplicable);
  EXPECT_FALSE(c.IsMissing);
  EXPECT_TRUE(Categories.Objects(Categories.IndexOf("9990"))->IsMissing);
  EXPECT_EQ(c.Description, "opis 9991 druga  linia #x not a tag #");
  EXPECT_EQ(c.ShortLabel, "Krotka dalej");
  int d = LineOf(lines, "#D=x");
  EXPECT_EQ(ClassificationErrors,
            LineFault(d, ": repeated starting line of the category description in 9991 category",
                      "#D=x"));
}

TEST(ReadClassification, CategoryLineForms) {
  struct Case {
    std::string line;
    bool missing, notApplicable;
  } cases[] = {
      {"#c=9992", false, false},  {"#c 9992", false, false}, {"#c9992", false, false},
      {"#cx=9992", false, false}, {"#Cm=9992", true, false}, {"#cMN=9992", true, false},
      {"#cn9992", false, true},
  };
  for (const auto& tc : cases) {
    Lines lines = ValidClassification();
    lines.insert(lines.end(), {tc.line, "#n=Extra", "#d=extra"});
    Read r(CrLf(lines));
    // An M or N mark on 9992 repeats a standard code that 9990 or 9991 already holds, which is a
    // fault, so only those cases expect the box; 9992 is added in every case. Only the first
    // letter after c counts, so cMN marks missing data alone.
    bool marked = tc.missing || tc.notApplicable;
    r.Run(marked);
    int at = Categories.IndexOf("9992");
    ASSERT_GE(at, 0) << tc.line;
    EXPECT_EQ(Categories.Objects(at)->IsMissing, tc.missing) << tc.line;
    EXPECT_EQ(Categories.Objects(at)->IsNotApplicable, tc.notApplicable) << tc.line;
    EXPECT_EQ(Categories.Objects(at)->Name, "Extra");
  }
}

TEST(ReadClassification, LineFaultsWithTheirNumbersAndTexts) {
  // n is the length of the valid file, so the first line of each appended snippet is line n + 1.
  const int n = static_cast<int>(classification_testing::ValidLineCount());
  struct Case {
    Lines snippet;
    std::function<Lines()> expected;
  };
  std::vector<Case> cases = {
      {{"#CM"}, [n] { return LineFault(n + 1, ": a category code missing.", "#CM"); }},
      {{"#c=abc"}, [n] { return LineFault(n + 1, ": a category code missing.", "#c=abc"); }},
      {{"#c=12345"},
       [n] {
         // The code is everything after the tag to the end of the line, so five digits, or 9992
         // followed by a space and a letter, fail on length, while "abc" is reported as a missing
         // code and "12a4" as non-digits.
         return LineFault(n + 1, ": length of an occupational code differs from 4.", "#c=12345");
       }},
      {{"#c=9992 x"},
       [n] {
         return LineFault(n + 1, ": length of an occupational code differs from 4.", "#c=9992 x");
       }},
      {{"#c=12a4"},
       [n] {
         return LineFault(n + 1, ": an occupational code contains characters other than digits.",
                          "#c=12a4");
       }},
      // After a rejected category line the text lines are lost and the fields go to the
      // category before it.
      {{"#c=99x9", "lost text", "#n=Other"},
       [n] {
         return Join(
             {LineFault(n + 1, ": an occupational code contains characters other than digits.",
                        "#c=99x9"),
              LineFault(n + 3, ": repeated name definition in 9991 category", "#n=Other")});
       }},
      // A second record: faults for the fields the first one has, the others taken silently.
      {{"  #c=9991  ", "", "#n=Again", "#s=Taken"},
       [n] {
         // The message and the echo both show the code without the spaces around it.
         return Join({LineFault(n + 1, ": repeated initialization of 9991 occupational category.",
                                "#c=9991"),
                      LineFault(n + 3, ": repeated name definition in 9991 category", "#n=Again")});
       }},
      {{"#c=4999", "#n=Late", "#d=late"},
       [n] {
         // 4999 comes after 9991 in the file, so it breaks the code order; its name and
         // description bring no further fault.
         return LineFault(
             n + 1, ": a category code not in proper ordering of all categories codes.", "#c=4999");
       }},
      {{"#c=9992", "#n =", "#s", "#d= = ", "#n=N", "#d=D"},
       [n] {
         // A field with nothing after the tag but "=" signs and spaces is a fault and does not
         // count as set, so the later "#n=N" and "#d=D" are taken without a repeat fault.
         return Join(
             {LineFault(n + 2, ": an empty name of occupational category.", "#n ="),
              LineFault(n + 3, ": an empty short label in occupational category.", "#s"),
              LineFault(n + 4, ": an empty description of occupational category.", "#d= =")});
       }},
      {{"#s=Second", "#S=Third"},
       [n] {
         // 9991 has no short label in the valid file, so "#s=Second" is taken and only the next
         // one is repeated.
         return LineFault(n + 2, ": repeated short label definition in 9991 category", "#S=Third");
       }},
  };
  for (const auto& tc : cases) {
    Lines lines = ValidClassification();
    lines.insert(lines.end(), tc.snippet.begin(), tc.snippet.end());
    EXPECT_EQ(ErrorsOf(lines), tc.expected()) << tc.snippet[0];
  }
}

TEST(ReadClassification, FieldLinesBeforeAnyCategory) {
  Lines lines = ValidClassification();
  lines.insert(lines.begin() + 3, {"#n=Nobody", "#s=Nobody", "#d=Nobody", "text"});
  EXPECT_EQ(ErrorsOf(lines),
            Join({LineFault(4,
                            ": a name definition requires an initialization of the "
                            "occupational category before.",
                            "#n=Nobody"),
                  LineFault(5,
                            ": a short label requires an initialization of the occupational "
                            "category before.",
                            "#s=Nobody"),
                  LineFault(6,
                            ": a category description requires an initialization of the "
                            "occupational category before.",
                            "#d=Nobody")}));
}

TEST(ReadClassification, HeaderRules) {
  Lines lines = ValidClassification();
  // The trimmed "#C", a lone "#" and "##" stay header lines; the "#x" line placed ahead of the
  // first record ends the header and is neither kept nor reported.
  lines.insert(lines.begin(), {"  #C  ", "#", "##"});
  lines.insert(lines.begin() + 6, "#x ends the header");
  Read r(CrLf(lines));
  EXPECT_TRUE(r.Run(false));
  EXPECT_EQ(HeaderLines, (Lines{"#C", "#", "##", "QVR-2009", "test", ""}));

  Lines valid = ValidClassification();
  Read first(CrLf(Lines(valid.begin() + 3, valid.end())));
  EXPECT_TRUE(first.Run(false));
  EXPECT_TRUE(HeaderLines.empty());
}

TEST(ReadClassification, LongFieldValueIsCut) {
  Lines lines = ValidClassification();
  // A 10000-character name reads back as its first 9999 characters, with no fault.
  Replace(lines, "#n=Category 9991", "#n=" + std::string(10000, 'x'));
  Read r(CrLf(lines));
  EXPECT_TRUE(r.Run(false));
  EXPECT_EQ(Categories.Objects(Categories.IndexOf("9991"))->Name, std::string(9999, 'x'));
}

TEST(ReadClassification, CategoryCodeRunsToTheEndOfTheLine) {
  // Unlike a field value, the code is not cut at 9999 characters: what stands far behind it
  // still belongs to it.
  const int n = static_cast<int>(classification_testing::ValidLineCount());
  // 7 tag characters, 9995 spaces and the 5 make a 10003-character line, all of whose tail is
  // taken as the code.
  const std::string line = "#c=9992" + std::string(9995, ' ') + "5";
  Lines lines = ValidClassification();
  lines.push_back(line);
  EXPECT_EQ(ErrorsOf(lines),
            LineFault(n + 1, ": length of an occupational code differs from 4.", line));
}

TEST(ReadClassification, ChecksAfterTheLastLineInTheirOrder) {
  Lines lines = ValidClassification();
  Replace(lines, "#cn=9991", "#cm=9991");                // a second M, no N
  InsertAfter(lines, "#n=Category 1000", {"#d=grupa"});  // a group with a description
  Replace(lines, "#d=opis 0111", "#d=x[y] [a");          // bad brackets
  Replace(lines, "#d=opis 0112", "#d=[b]]");
  auto at = std::find(lines.begin(), lines.end(), "#c=8600");
  lines.erase(at, at + 4);                     // a scale category missing
  Replace(lines, "#d=opis 9100", "#n=twice");  // and 9100 without a description
  lines.insert(lines.end() - 1, "#c=12345");
  int bad = LineOf(lines, "#c=12345");
  int twice = LineOf(lines, "#n=twice");
  // Line faults come first in line order, the repeated name standing above the bad code, then the
  // checks made after the last line: standard marks, descriptions of groups and of lowest
  // categories, missing scale categories, square brackets. "x[y]" passes while "[a" and "[b]]"
  // fail.
  EXPECT_EQ(ErrorsOf(lines),
            Join({LineFault(twice, ": repeated name definition in 9100 category", "#n=twice"),
                  LineFault(bad, ": length of an occupational code differs from 4.", "#c=12345"),
                  {" ",
                   "*** Error in category 9991: repeated declaration of standard 'missing "
                   "data' code",
                   " ",
                   "*** Error in classification file: no category declared as a standard "
                   "'not applicable' code",
                   " ",
                   "*** Error in category 1000: a description available for category "
                   "which is not the lowest level one",
                   " ",
                   "*** Error in category 9100: a description is missing for the lowest "
                   "level category",
                   " ", "*** Category 8600 is missing.", " ",
                   "*** Error in category 0111: square brackets [ ] in word '[a' do not "
                   "follow the required patterns",
                   " ",
                   "*** Error in category 0112: square brackets [ ] in word '[b]]' do not "
                   "follow the required patterns"}}));
}

TEST(ReadClassification, LowestLevelRuleAndMarksAfterTheRead) {
  Lines lines = ValidClassification();
  // 9995, read before 9990 and 9991, still takes its place in code order behind them, and
  // 9990 stays the group of 9991; the first category carries M.
  Replace(lines, "#cm=9990", "#c=9990");
  Replace(lines, "#c=0000", "#cm=0000");
  InsertAfter(lines, "#d=opis 9100", {"#c=9995", "#n=Z", "#d=z"});
  int at9990 = LineOf(lines, "#c=9990");
  int at9991 = LineOf(lines, "#cn=9991");
  Read r(CrLf(lines));
  EXPECT_FALSE(r.Run(true));
  const char* order = ": a category code not in proper ordering of all categories codes.";
  EXPECT_EQ(ClassificationErrors,
            Join({LineFault(at9990, order, "#c=9990"), LineFault(at9991, order, "#cn=9991")}));
  EXPECT_EQ(Categories.Objects(Categories.Count() - 1)->Code, "9995");
  EXPECT_FALSE(Categories.Objects(Categories.IndexOf("9990"))->IsLowest);
  EXPECT_TRUE(Categories.Objects(Categories.IndexOf("9991"))->IsLowest);
  EXPECT_EQ(MissingCode, "0000");
  EXPECT_EQ(NotApplicableCode, "9991");
}

TEST(ReadClassification, RepeatedStandardMarkKeepsTheLastCode) {
  Lines lines = ValidClassification();
  lines.insert(lines.end(), {"#cn=9992", "#n=Again", "#d=again"});
  EXPECT_EQ(ErrorsOf(lines), (Lines{" ", "*** Error in category 9992: repeated declaration of "
                                         "standard 'not applicable' code"}));
  // The second N mark is a fault, yet NotApplicableCode moves to 9992, the last marked code.
  EXPECT_EQ(NotApplicableCode, "9992");
  EXPECT_EQ(MissingCode, "9990");
}

TEST(ReadClassification, RejectionWritesTheListingAndShowsTheErrors) {
  Lines lines = ValidClassification();
  Replace(lines, "#cn=9991", "#c=9991");
  Read r(CrLf(lines), 0);
  EXPECT_FALSE(r.Run(true));
  const Lines entries = {" ",
                         "*** Error in classification file: no category declared as a "
                         "standard 'not applicable' code"};
  EXPECT_EQ(ClassificationErrors, entries);
  const std::string heading = "Errors detected during opening the classification file 'klas.z00'";
  // The listing holds the heading, an empty line and the entries; the error page has a note about
  // the listing in place of that empty line.
  EXPECT_EQ(r.dir.Read("klas.i00"), CrLf(Join({{heading, ""}, entries})));
  EXPECT_EQ(r.window.errorPage,
            Join({{heading, "(the errors were also listed into 'klas.i00' file)"}, entries}));
  EXPECT_EQ(r.window.calls,
            (Lines{"Show Panel1", "Show PageControl1", "HideTab TabSheet1", "HideTab TabSheet2",
                   "ShowTab TabSheet3", "ClearErrorPage", "Activate TabSheet3"}));
  // The model read so far stays; only the name gets no display part.
  EXPECT_EQ(Categories.Count(), 373);
  // The categories read so far stay; the display text of 0000 lacks the ": name" part a clean read
  // adds.
  EXPECT_EQ(Categories.Objects(0)->DisplayText, "0000");
}

TEST(ReadClassification, EmptyFile) {
  Read r("");
  EXPECT_FALSE(r.Run(true));
  // Two entries per fault: the two standard-code faults and one missing-category fault for each of
  // 371 categories. Entries 0 to 3 hold the standard-code faults, so index 5 is the first missing
  // category.
  ASSERT_EQ(ClassificationErrors.size(), 2u * (2 + 371));
  EXPECT_EQ(ClassificationErrors[1],
            "*** Error in classification file: no category declared as a "
            "standard 'missing data' code");
  EXPECT_EQ(ClassificationErrors[5], "*** Category 0000 is missing.");
  EXPECT_EQ(ClassificationErrors.back(), "*** Category 9100 is missing.");
  Lines listing = plat::ReadAllLines(r.dir.File("klas.i07"));
  // The listing adds its heading and an empty line to the entries.
  EXPECT_EQ(listing.size(), 2 + ClassificationErrors.size());
}

// BaseName changes after the fixture wrote klas.z07, so the file is still read while the listing
// path follows BaseName. The error page gets the heading and entries, without the note line,
// before the failed write throws.
TEST(ReadClassification, ErrorsReachTheErrorPageBeforeAListingThatCannotBeWrittenIsReported) {
  struct Case {
    const char* what;
    std::function<void(Read&)> prepare;
  } cases[] = {
      {"a missing folder", [](Read& r) { BaseName = r.dir.File("no such folder/klas"); }},
      {"a read-only listing",
       [](Read& r) {
         r.dir.Write("klas.i07", "earlier listing\r\n");
         ASSERT_EQ(::chmod(r.dir.File("klas.i07").c_str(), 0444), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Read r("#c=1234\r\n");
    c.prepare(r);
    EXPECT_THROW(ReadClassification(r.file, r.window, r.dialogs), plat::IOError);
    const std::string heading = "Errors detected during opening the classification file 'klas.z07'";
    EXPECT_EQ(r.window.errorPage, Join({{heading}, ClassificationErrors}));
    EXPECT_EQ(r.window.calls,
              (Lines{"Show Panel1", "Show PageControl1", "HideTab TabSheet1", "HideTab TabSheet2",
                     "ShowTab TabSheet3", "ClearErrorPage", "Activate TabSheet3"}));
    EXPECT_TRUE(r.dialogs.Boxes().empty());  // the failed write is the one message
    // With a missing folder no listing exists; with the read-only one its earlier text must stay.
    if (r.dir.Exists("klas.i07")) {
      EXPECT_EQ(r.dir.Read("klas.i07"), "earlier listing\r\n");
    }
  }
}

// A file that cannot be opened throws before the window is touched.
TEST(ReadClassification, MissingFileIsAnInputOutputError) {
  TempDir dir;
  FakeIndexWindow w;
  ScriptedDialogs d;
  EXPECT_THROW(ReadClassification(dir.File("none.z01"), w, d), plat::IOError);
  EXPECT_TRUE(w.calls.empty());
}
