// Open project: the three steps, what each remembers, the dialogs they show, the refused file
// names, faults of the readers, and the completion with the notepad and the first case.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CoderProject.h"
#include "coding/CodingProject.h"
#include "coding/DataFiles.h"
#include "coding/UiTexts.h"

namespace coder_test {
namespace {

using coder::MenuItem;
using coder::Page;
using Lines = std::vector<std::string>;

using Opening = CoderTest;

// Builds the four report lines that open every parameters dialog: table row 54, a line holding one
// blank, the stamp after "*** ", and table row 55. Tests compare whole slices of the report
// against it, so the blank line must be exactly one space.
Lines OpeningBlock(const std::string& stamp) {
  return {coding::UiText(54), " ", "*** " + stamp, coding::UiText(55)};
}

// Counts only lines equal to the given text, not lines that merely contain it. The cast to int
// lets the result be compared with plain integer literals in EXPECT_EQ.
int Count(const Lines& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// A full opening is three file dialogs answered in order: parameters, classification, data. It
// must end with every scripted dialog used and no message box shown.
TEST_F(Opening, ThreeStepsThenTheCodingPageAtTheFirstAnswerToCode) {
  WriteProject();
  ASSERT_TRUE(Open());
  EXPECT_TRUE(ui.dialogs.Done());
  EXPECT_TRUE(ui.NewBoxes().empty());

  const auto& dialogs = ui.dialogs.FileDialogs();
  ASSERT_EQ(dialogs.size(), 3u);
  EXPECT_EQ(dialogs[0].title, "Open a coding parameters file");
  EXPECT_EQ(dialogs[0].filter, "parameter files (*.zpa)|*.ZPA");
  // The first dialog starts in no set folder. The two later ones, checked below, start in the
  // folder of the parameters file just chosen and propose no file.
  EXPECT_EQ(dialogs[0].folder, "");
  EXPECT_EQ(dialogs[1].title, "Open a classification file");
  EXPECT_EQ(dialogs[1].filter, "classification files (*.clf)|*.CLF");
  EXPECT_EQ(dialogs[2].title, "Open an input data file");
  EXPECT_EQ(dialogs[2].filter, "data files (*.dat)|*.DAT");
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(dialogs[i].folder, dir.Path());
    EXPECT_EQ(dialogs[i].proposed, "");
  }

  // The stamp is the fixture clock's time when the parameters dialog ran. After the block come the
  // parameters path (row 59), the data path (row 60) and the counts read from the default records.
  Lines report = OpeningBlock("November 5, 2009 at 14:32:00");
  report.push_back(coding::UiText(59) + " " + dir.File("PROJ.zpa"));
  report.push_back(coding::UiText(60) + " " + dir.File("DATA.dat"));
  report.push_back("Data set contains 5 data records.");
  // The expected text ends in a blank; the comparison is exact, so that blank is part of the line.
  report.push_back("The total of 4 respondents have occupations for coding. ");
  report.push_back("Data set contains 6 occupations for coding, of which 6 occupations are not yet coded.");
  EXPECT_EQ(ui.window.sink.ReportLines, report);
  EXPECT_EQ(ui.window.sink.ProgressTexts.back(), "0 occupations have been coded. 6 are yet to be coded.");

  EXPECT_TRUE(ui.window.pageControlVisible);
  EXPECT_EQ(ui.window.page, Page::Coding);
  // After opening, Dane is hidden and so is Kodowanie, since the coding page is already in front.
  // The other page items and the actions stay shown.
  const std::map<MenuItem, bool> menu = {{MenuItem::Kodowanie, false}, {MenuItem::Notatnik, true},
                                         {MenuItem::Raport, true},      {MenuItem::Dane, false},
                                         {MenuItem::Opcje, true},       {MenuItem::Znajdz, true},
                                         {MenuItem::Zapisz, true}};
  EXPECT_EQ(ui.window.menu, menu);

  // The chooser lists the respondents with an answer to code, in one call.
  EXPECT_EQ(ui.window.listed, (std::vector<int32_t>{0, 2, 3, 4}));
  EXPECT_EQ(ui.window.respondentLists, 1);
  EXPECT_EQ(Current(), "0/0");
  EXPECT_EQ(ui.window.respondentEntry, 0);
  EXPECT_EQ(ui.window.variableName, "First job");
  // The title keeps its trailing blanks: the field is shown as it stands in the fixed-width
  // record, not trimmed.
  EXPECT_EQ(ui.window.info[1].text, "COOK      ");
  EXPECT_EQ(ui.window.info[1].label, "Title");
  EXPECT_EQ(ui.window.info[2].text, "HOTEL");
  EXPECT_TRUE(ui.window.info[2].visible);
  EXPECT_FALSE(ui.window.info[3].visible);
  EXPECT_EQ(ui.window.codeBox, "");
  // The session start is the clock at the last parameters dialog, here the only one.
  EXPECT_EQ(coding::SessionStart, Time());

  // Opened once per run: the item is hidden, and a click that still arrives does nothing.
  ui.session.mainMenuDaneClick();
  // Still three dialogs: the late click opened no fourth one.
  EXPECT_EQ(ui.dialogs.FileDialogs().size(), 3u);
}

// Two cancelled parameters dialogs at +0 and +5 minutes, then a full opening at +10. Each cancel
// writes only its four-line block.
TEST_F(Opening, EveryParametersDialogWritesAnOpeningBlockAndTheDurationCountsFromTheLast) {
  WriteProject();
  Choose({""});
  ui.session.mainMenuDaneClick();
  Time() += Minutes(5);
  Choose({""});
  ui.session.mainMenuDaneClick();
  Time() += Minutes(5);
  ASSERT_TRUE(Open());
  const Lines& report = ui.window.sink.ReportLines;
  EXPECT_EQ(Count(report, coding::UiText(54)), 3);
  EXPECT_EQ(Lines(report.begin() + 8, report.begin() + 12), OpeningBlock("November 5, 2009 at 14:42:00"));
  EXPECT_EQ(coding::SessionStart, Time());
  // A repeated parameters dialog proposes the file chosen last (nothing after a cancel).
  EXPECT_EQ(ui.dialogs.FileDialogs()[2].proposed, "");
}

// A parameters file with bad content is refused and the error page is shown. The dialog history is
// kept, so index 1 is the parameters dialog of the second attempt, and it proposes the refused
// file's full path.
TEST_F(Opening, TheParametersDialogProposesTheFileLastChosenInIt) {
  WriteProject();
  dir.Write("BAD.zpa", "#J X\r\n");
  Choose({"BAD.zpa"});
  ui.session.mainMenuDaneClick();
  EXPECT_FALSE(coding::ParamsLoaded);
  EXPECT_EQ(ui.window.page, Page::ErrorMessages);
  ASSERT_TRUE(Open());
  EXPECT_EQ(ui.dialogs.FileDialogs()[1].proposed, dir.File("BAD.zpa"));
}

// The parameters stay loaded when the classification fails. The next click therefore asks only for
// the classification and the data (two scripted files).
TEST_F(Opening, AFaultyClassificationIsAskedForAgainWithoutTheParameters) {
  WriteProject();
  dir.Write("bad.clf", "#c=1112\r\n");
  Choose({"PROJ.zpa", "bad.clf"});
  ui.session.mainMenuDaneClick();
  EXPECT_TRUE(coding::ParamsLoaded);
  EXPECT_FALSE(coding::ClassificationLoaded);
  EXPECT_TRUE(ui.window.pageControlVisible);
  EXPECT_EQ(ui.window.page, Page::ErrorMessages);
  const size_t errors = ui.window.sink.ErrorLines.size();
  EXPECT_GT(errors, 0u);
  EXPECT_EQ(coding::DataFileName, dir.File("bad.clf"));  // until the data step names the data

  Choose({"qvr.clf", "DATA.dat"});
  ui.session.mainMenuDaneClick();
  EXPECT_TRUE(ui.dialogs.Done());
  EXPECT_TRUE(coding::DataLoaded);
  // Only one opening block, because the second round showed no parameters dialog.
  EXPECT_EQ(Count(ui.window.sink.ReportLines, coding::UiText(54)), 1);
  EXPECT_EQ(ui.window.sink.ErrorLines.size(), errors);  // the error page keeps its entries
  EXPECT_EQ(ui.window.page, Page::Coding);
}

TEST_F(Opening, AFailedDataReadIsAskedForAgainAlone) {
  // The single record is shorter than the fields the parameters declare, so the data reader fails
  // and shows a box.
  WriteProject({"0001x"});  // shorter than the declared fields
  Choose({"PROJ.zpa", "qvr.clf", "DATA.dat"});
  ui.dialogs.ExpectBox(plat::MsgAnswer::Ok);
  ui.session.mainMenuDaneClick();
  EXPECT_FALSE(coding::DataLoaded);
  EXPECT_FALSE(ui.window.pageControlVisible);  // the page shown does not change
  EXPECT_NE(ui.NewBoxes().at(0).find("*** ERROR IN DATA FILE PROJ ***"), std::string::npos);

  // Rewrites the default records. The next click asks only for the data file, since the parameters
  // and classification stay loaded.
  WriteProject();
  Choose({"DATA.dat"});
  ui.session.mainMenuDaneClick();
  EXPECT_TRUE(ui.dialogs.Done());
  EXPECT_TRUE(coding::DataLoaded);
}

// Each case resets the fixture and uses a fresh Ui. The file list is cut to cancelAt names, then
// an empty name cancels the next dialog.
TEST_F(Opening, CancelledDialogsChangeNothingButTheOpeningBlock) {
  WriteProject();
  struct Case {
    int cancelAt;  // 0 parameters, 1 classification, 2 data
    bool params, classification;
  } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cancelAt);
    SetUp();
    Ui fresh;
    Lines files = {"PROJ.zpa", "qvr.clf", "DATA.dat"};
    // For example, cancelAt 1 keeps {"PROJ.zpa"} and appends "", so the classification dialog is
    // the one cancelled.
    files.resize(static_cast<size_t>(c.cancelAt));
    files.push_back("");
    Choose(files, &fresh);
    fresh.session.mainMenuDaneClick();
    EXPECT_TRUE(fresh.dialogs.Done());
    EXPECT_TRUE(fresh.dialogs.Boxes().empty());
    EXPECT_EQ(coding::ParamsLoaded, c.params);
    EXPECT_EQ(coding::ClassificationLoaded, c.classification);
    EXPECT_FALSE(coding::DataLoaded);
    EXPECT_FALSE(fresh.window.pageControlVisible);
    // Four lines for the opening block, plus one more, the parameters path, once the parameters
    // loaded.
    EXPECT_EQ(fresh.window.sink.ReportLines.size(), c.params ? 5u : 4u);
  }
}

TEST_F(Opening, NamesThatWouldReadAnotherFileAreRefused) {
  WriteProject();
  dir.Write("survey.new.zpa", dir.Read("PROJ.zpa"));
  // If the program read this cut name, the bad content would add error lines. The empty error list
  // below shows nothing was read.
  dir.Write("survey.zpa", "#J X\r\n");  // what the name cut at its first "." would read
  Choose({"survey.new.zpa"});
  ui.dialogs.ExpectBox(plat::MsgAnswer::Ok,
                       "The coding parameters file \"survey.new.zpa\" cannot be opened: its name holds a \".\" "
                       "before the extension, and the project would be read from \"survey.zpa\" instead. Rename "
                       "the file so that its only \".\" stands before the extension.");
  ui.session.mainMenuDaneClick();
  EXPECT_FALSE(coding::ParamsLoaded);
  EXPECT_TRUE(ui.window.sink.ErrorLines.empty());

  // A data file in another folder: refused, the data step stays to do.
  testing_support::TempDir other;
  other.Write("DATA.dat", dir.Read("DATA.dat"));
  Choose({"PROJ.zpa", "qvr.clf", other.File("DATA.dat")});
  ui.dialogs.ExpectBox(plat::MsgAnswer::Ok,
                       "The data file \"" + other.File("DATA.dat") +
                           "\" lies outside the folder of the coding parameters file, " + dir.Path() +
                           ". Every file of a coding project is read from and written to that folder: put the "
                           "data file there and open it from there.");
  ui.session.mainMenuDaneClick();
  EXPECT_TRUE(coding::ClassificationLoaded);
  EXPECT_FALSE(coding::DataLoaded);
  // The refused data step leaves no respondents loaded; the classification loaded in this round
  // stays.
  EXPECT_TRUE(coding::Respondents.empty());

  // The same folder written another way is the project folder.
  std::filesystem::create_directory(dir.File("sub"));
  // "sub/../DATA.dat" resolves to the project folder and is accepted. Only the classification was
  // already loaded, so one dialog remains.
  Choose({"sub/../DATA.dat"});
  ui.session.mainMenuDaneClick();
  EXPECT_TRUE(ui.dialogs.Done());
  EXPECT_TRUE(coding::DataLoaded);
}

// Unlike the parameters file, a data file may hold several dots. The name is the text before the
// first dot, and the extension is the rest with its dot. For example, "survey.2009.dat" gives
// "survey" and ".2009.dat", and the notepad read is "survey.zno".
TEST_F(Opening, DataFileNamesSplitAtTheirFirstDot) {
  struct Case {
    std::string file, name, ext;
  } cases[] = {{"survey.2009.dat", "survey", ".2009.dat"}, {"survey", "survey", ""}, {"s.dat", "s", ".dat"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    SetUp();
    Ui fresh;
    WriteProject();
    // Copies the default data under the case's file name. The notepad is written under the
    // expected name part, so reading it proves how the name was split.
    dir.Write(c.file, dir.Read("DATA.dat"));
    dir.Write(c.name + ".zno", "from the notepad\r\n");
    Choose({"PROJ.zpa", "qvr.clf", c.file}, &fresh);
    fresh.session.mainMenuDaneClick();
    ASSERT_TRUE(coding::DataLoaded);
    EXPECT_EQ(coding::DataFileName, c.name);
    EXPECT_EQ(coding::DataFileExt, c.ext);
    EXPECT_EQ(fresh.window.notepad, Lines{"from the notepad"});
  }
}

// A parameters file that does not exist ends in a box that names it. The page control stays hidden
// and the step stays to do.
TEST_F(Opening, AReaderThatCannotReadItsFileIsShownAndTheStepStaysToDo) {
  WriteProject();
  Choose({"NONE.zpa"});
  ui.dialogs.ExpectBox(plat::MsgAnswer::Ok);
  ui.session.mainMenuDaneClick();
  EXPECT_FALSE(coding::ParamsLoaded);
  EXPECT_NE(ui.NewBoxes().at(0).find("NONE.zpa"), std::string::npos);
  EXPECT_FALSE(ui.window.pageControlVisible);

  // The data file chosen in the project folder but missing.
  Choose({"PROJ.zpa", "qvr.clf", "NONE.dat"});
  ui.dialogs.ExpectBox(plat::MsgAnswer::Ok);
  ui.session.mainMenuDaneClick();
  EXPECT_TRUE(coding::ClassificationLoaded);
  EXPECT_FALSE(coding::DataLoaded);
  EXPECT_NE(ui.NewBoxes().at(0).find("NONE.dat"), std::string::npos);
  // After the failed read, only the data step is asked for again.
  Choose({"DATA.dat"});
  ui.session.mainMenuDaneClick();
  EXPECT_TRUE(coding::DataLoaded);
}

// The status bar tells of the data file being read, never of one an attempt before read or
// of one refused.
TEST_F(Opening, TheStatusBarNamesNoDataFileThatIsNotBeingRead) {
  // The first attempt reads a missing data file, so the classification is loaded and each case
  // below asks for the data alone.
  WriteProject();
  testing_support::TempDir other;
  other.Write("DATA.dat", dir.Read("DATA.dat"));
  const std::string reading = "Reading input data from file ";
  struct Case {
    std::string what, file;
    bool box;  // the step ends with a message box
  } cases[] = {{"missing", "NONE.dat", true},
               {"outside the folder", other.File("DATA.dat"), true},
               {"dialog cancelled", "", false}};
  Choose({"PROJ.zpa", "qvr.clf", "NONE.dat"});
  ui.dialogs.ExpectBox(plat::MsgAnswer::Ok);
  ui.session.mainMenuDaneClick();
  ASSERT_TRUE(coding::ClassificationLoaded);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Choose({c.file});
    // Only a missing or outside file shows a box; a cancelled dialog shows none, and expecting one
    // would leave the script unfinished.
    if (c.box) ui.dialogs.ExpectBox(plat::MsgAnswer::Ok);
    ui.session.mainMenuDaneClick();
    ASSERT_TRUE(ui.dialogs.Done());
    EXPECT_FALSE(coding::DataLoaded);
    EXPECT_EQ(ui.window.sink.StatusProgress(), "");
  }
  Choose({"DATA.dat"});
  // Marks where the progress texts of the successful read begin: its first one names the file
  // being read.
  const size_t before = ui.window.sink.ProgressTexts.size();
  ui.session.mainMenuDaneClick();
  ASSERT_TRUE(coding::DataLoaded);
  EXPECT_EQ(ui.window.sink.ProgressTexts.at(before), reading + dir.File("DATA.dat"));
}

TEST_F(Opening, AClickDuringTheDataStepIsIgnored) {
  WriteProject();
  // The data reader's progress text lets the pending click run; it must ask for nothing.
  ui.window.pendingInput = [&] { ui.session.mainMenuDaneClick(); };
  ASSERT_TRUE(Open());
  EXPECT_TRUE(ui.dialogs.Done());
  // The click made during the data step opened no fourth dialog and wrote no second opening block.
  EXPECT_EQ(ui.dialogs.FileDialogs().size(), 3u);
  EXPECT_EQ(Count(ui.window.sink.ReportLines, coding::UiText(54)), 1);
}

TEST_F(Opening, QuitAndCloseBeforeTheProjectIsOpenAskNothing) {
  WriteProject();
  // Parameters loaded, classification cancelled: the project is not open.
  Choose({"PROJ.zpa", ""});
  ui.session.mainMenuDaneClick();
  bool canClose = false;
  ui.session.FormCloseQuery(canClose);
  EXPECT_TRUE(canClose);
  ui.session.mainMenuZakonczClick();
  EXPECT_EQ(ui.window.terminated, 1);
  EXPECT_TRUE(ui.dialogs.Boxes().empty());
  // The folder still holds only the three project files: closing before opening writes nothing.
  EXPECT_EQ(dir.Names(), (Lines{"DATA.dat", "PROJ.zpa", "qvr.clf"}));
}

TEST_F(Opening, TheNotepadIsReadWholeOrReportedAndTheOpeningCompletes) {
  WriteProject();
  // Lines end in CR LF; the empty middle line must survive as an empty entry.
  dir.Write("DATA.zno", "first line\r\n\r\nthird line, long enough to wrap in the window\r\n");
  ASSERT_TRUE(Open());
  EXPECT_EQ(ui.window.notepad, (Lines{"first line", "", "third line, long enough to wrap in the window"}));
  // Loading the notepad does not count as a change to it.
  EXPECT_FALSE(coding::NotepadChanged);
  EXPECT_EQ(ui.window.sink.ReportLines.back(), coding::UiText(69) + " " + dir.File("DATA.zno"));
}

TEST_F(Opening, ANotepadThatCannotBeReadIsReportedAndLeftEmpty) {
  WriteProject();
  // A folder named like the notepad exists, so reading it fails instead of finding nothing.
  std::filesystem::create_directory(dir.File("DATA.zno"));  // there, but not a file to read
  ASSERT_TRUE(Open());
  EXPECT_TRUE(ui.window.notepad.empty());
  EXPECT_FALSE(coding::NotepadChanged);
  const std::string& line = ui.window.sink.ReportLines.back();
  // rfind from position 0 equal to 0 is a starts-with test.
  EXPECT_EQ(line.rfind("Notepad content could not be read-in (", 0), 0u) << line;
  EXPECT_NE(line.find(dir.File("DATA.zno")), std::string::npos);
  EXPECT_EQ(ui.window.page, Page::Coding);
  EXPECT_TRUE(ui.NewBoxes().empty());
}

TEST_F(Opening, EveryAnswerCodedShowsTheFirstApplicableAnswerAndSaysSo) {
  // The working file makes 0001 not applicable at all and codes every other answer.
  WriteProject(DefaultRecords(), {"000199999999", "000299999999", "000399991112", "000411121112", "000511129999"});
  // With nothing left to code, the opening shows this box once and still lands on a case.
  ui.dialogs.ExpectBox(plat::MsgAnswer::Ok, "All cases are already coded");
  ASSERT_TRUE(Open());
  EXPECT_EQ(Current(), "2/1");
  EXPECT_EQ(ui.window.codeBox, "1112");
  EXPECT_EQ(ui.window.sink.ProgressTexts.back(), "All occupations have been coded (4)");

  // Find non-coded finds nothing, leaves the case and brings the coding page to the front.
  ui.session.mainMenuRaportClick();
  ui.dialogs.ExpectBox(plat::MsgAnswer::Ok, "All occupations in data file have been coded");
  ui.session.mainMenuZnajdzClick();
  EXPECT_TRUE(ui.dialogs.Done());
  EXPECT_EQ(Current(), "2/1");
  EXPECT_EQ(ui.window.page, Page::Coding);
  EXPECT_TRUE(ui.window.menu[MenuItem::Kodowanie]);  // keeps its visibility
}

}  // namespace
}  // namespace coder_test
