// Saving, the exit dialog answered every way with the files it writes, the closing block of
// the session report and the notepad file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "CoderProject.h"
#include "coding/CodingProject.h"
#include "coding/UiTexts.h"
#include "common/u063skaleZaw.h"
#include "platform/TextFile.h"

namespace coder_test {
namespace {

using namespace coding;
using plat::MsgAnswer;
using Lines = std::vector<std::string>;

const std::string Q1 = "Exit coding session?", Q2 = "Save cases already coded into a working file?",
                  Q3 = "Save data and documentation into a final output file?", Q4 = "Save the notepad content?",
                  Q5 = "Save the session report?";
const Lines ProjectFiles = {"DATA.dat", "PROJ.zpa", "qvr.clf"};
// The name is the compact time stamp of the fixture's clock, 14:32 on 5 November 2009, plus
// ".zre", the same form the report test builds with CompactTimeStamp.
const std::string Report = "200911051432.zre";

class Exit : public CoderTest {
 protected:
  void SetUp() override {
    CoderTest::SetUp();
    WriteProject();
    ASSERT_TRUE(Open());
  }
  // The boxes asked since the last call, as their texts.
  Lines Asked() { return ui.NewBoxes(); }
  // FormCloseQuery writes its verdict through the reference; starting from true means a handler
  // that leaves the flag untouched allows the close.
  bool Close() {
    bool canClose = true;
    ui.session.FormCloseQuery(canClose);
    return canClose;
  }
  // Everything in the folder except the three project inputs, which is what the session wrote.
  Lines Files() const {
    Lines names;
    for (const std::string& name : dir.Names())
      if (std::find(ProjectFiles.begin(), ProjectFiles.end(), name) == ProjectFiles.end()) names.push_back(name);
    return names;
  }
};

// Each row follows one path through the dialog. Q2 is asked only after a change and Q4 only after
// notepad typing. Q3 follows a yes to Q2 or an earlier save, unless Q2 is declined after that
// save. Answering No or Cancel to Q1, or Cancel later, keeps the program open, and saves already
// made stay on disk.
TEST_F(Exit, TheExitDialogAnsweredEveryWay) {
  using A = MsgAnswer;
  struct Case {
    bool saved, changed, notepad;  // Save results first; a code changed after; notepad typed
    std::vector<A> answers;
    Lines asked;
    bool result;
    Lines files;  // written beside the project files
  };
  // work is the working file alone; workOut adds DATA.asc and DATA.sps, which come from the final
  // output file.
  const Lines work = {"DATA.zda"}, workOut = {"DATA.asc", "DATA.sps", "DATA.zda"};
  const Case cases[] = {
      {false, false, false, {A::Yes, A::No}, {Q1, Q5}, true, {}},
      {false, false, false, {A::Yes, A::Yes}, {Q1, Q5}, true, {Report}},
      {false, false, true, {A::Yes, A::Yes, A::No}, {Q1, Q4, Q5}, true, {"DATA.zno"}},
      {false, false, false, {A::No}, {Q1}, false, {}},
      {false, false, false, {A::Cancel}, {Q1}, false, {}},
      {false, true, false, {A::Yes, A::Yes, A::Yes, A::No}, {Q1, Q2, Q3, Q5}, true, workOut},
      {false, true, false, {A::Yes, A::Yes, A::No, A::No}, {Q1, Q2, Q3, Q5}, true, work},
      {false, true, false, {A::Yes, A::No, A::No}, {Q1, Q2, Q5}, true, {}},
      {true, true, false, {A::Yes, A::No, A::No}, {Q1, Q2, Q5}, true, work},  // declined: no Q3
      {false, true, false, {A::Yes, A::Cancel}, {Q1, Q2}, false, {}},          // stays open
      {false, true, false, {A::Yes, A::Yes, A::Cancel}, {Q1, Q2, Q3}, false, work},  // save stays
      {true, false, false, {A::Yes, A::Yes, A::No}, {Q1, Q3, Q5}, true, {"DATA.asc", "DATA.sps", "DATA.zda"}},
      {true, false, true, {A::Yes, A::Cancel}, {Q1, Q3}, false, work},
      {true, false, true, {A::Yes, A::No, A::Yes, A::Yes}, {Q1, Q3, Q4, Q5}, true, {Report, "DATA.zda", "DATA.zno"}},
  };
  for (const Case& c : cases) {
    // &c - cases is the row's index, which tells failing rows apart.
    SCOPED_TRACE(std::to_string(&c - cases));
    // The folder outlives the repeated SetUp, so the previous row's outputs are removed before the
    // project is reopened.
    for (const std::string& name : Files()) std::filesystem::remove_all(dir.File(name));
    SetUp();
    if (c.saved) ui.session.mainMenuZapiszClick();
    if (c.changed) ui.session.Button2Click();
    if (c.notepad) ui.TypeNotepad({"a note"});
    // This call discards the boxes shown while opening, so the later call returns only the exit
    // dialog's questions.
    Asked();
    // Answers are consumed in order, and Done checks that none is left over.
    for (A a : c.answers) ui.dialogs.ExpectBox(a);
    EXPECT_EQ(Close(), c.result);
    EXPECT_TRUE(ui.dialogs.Done());
    EXPECT_EQ(Asked(), c.asked);
    EXPECT_EQ(Files(), c.files);
  }
}

// With no change and no notepad text, only Q1 and Q5 are asked: Cancel on Q1 leaves terminated at
// 0, while Yes then No terminates exactly once.
TEST_F(Exit, QuitTerminatesOnlyWhenTheDialogAgrees) {
  ui.dialogs.ExpectBox(MsgAnswer::Cancel);
  ui.session.mainMenuZakonczClick();
  EXPECT_EQ(ui.window.terminated, 0);
  ui.dialogs.ExpectBox(MsgAnswer::Yes);
  ui.dialogs.ExpectBox(MsgAnswer::No);
  ui.session.mainMenuZakonczClick();
  EXPECT_EQ(ui.window.terminated, 1);
  EXPECT_TRUE(ui.dialogs.Done());
}

TEST_F(Exit, AFailedSaveKeepsTheProgramOpenAndTheNextExitAsksAgain) {
  ui.session.Button2Click();
  // A directory with the working file's name makes the save fail.
  std::filesystem::create_directory(dir.File("DATA.zda"));  // cannot be replaced by a file
  ui.dialogs.ExpectBox(MsgAnswer::Yes, Q1);
  ui.dialogs.ExpectBox(MsgAnswer::Yes, Q2);
  ui.dialogs.ExpectBox(MsgAnswer::Ok);
  EXPECT_FALSE(Close());
  const Lines asked = Asked();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_NE(asked[2].find("The working file was not saved"), std::string::npos) << asked[2];
  // The flag stays set after the failure, so the next exit offers the working file again.
  EXPECT_TRUE(ResultsChanged);

  // Save results reports the failure the same way and leaves the program working.
  ui.dialogs.ExpectBox(MsgAnswer::Ok);
  // The first save meets the directory and shows one failure box; once the directory is removed,
  // the save succeeds, clears ResultsChanged and logs UiText(70) with the path.
  ui.session.mainMenuZapiszClick();
  EXPECT_EQ(Asked().size(), 1u);
  std::filesystem::remove(dir.File("DATA.zda"));
  ui.session.mainMenuZapiszClick();
  EXPECT_TRUE(dir.Exists("DATA.zda"));
  EXPECT_FALSE(ResultsChanged);
  EXPECT_TRUE(WorkingFileSaved);
  EXPECT_EQ(ui.window.sink.ReportLines.back(), UiText(70) + " " + dir.File("DATA.zda"));
}

TEST_F(Exit, AFailedSaveLaterInTheDialogKeepsTheProgramOpenAndTheEarlierSaves) {
  struct Case {
    const char* blocked;  // a folder where the save's file would go
    Lines asked;
    Lines saved;  // written before the failure
  };
  const Case cases[] = {
      {"DATA.asc", {Q1, Q2, Q3}, {"DATA.zda"}},
      {"DATA.zno", {Q1, Q2, Q3, Q4}, {"DATA.asc", "DATA.sps", "DATA.zda"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked);
    SetUp();
    ui.session.Button2Click();
    ui.session.RichEdit13Change();  // the notepad typed in
    std::filesystem::create_directory(dir.File(c.blocked));
    for (size_t i = 0; i < c.asked.size(); ++i) ui.dialogs.ExpectBox(MsgAnswer::Yes, c.asked[i]);
    ui.dialogs.ExpectBox(MsgAnswer::Ok);  // the failure
    EXPECT_FALSE(Close());
    EXPECT_TRUE(ui.dialogs.Done());
    EXPECT_EQ(Asked().size(), c.asked.size() + 1);
    for (const std::string& name : c.saved) EXPECT_TRUE(dir.Exists(name)) << name;
    // The directory is removed so it does not block that file in the next row.
    std::filesystem::remove(dir.File(c.blocked));
  }
}

TEST_F(Exit, TheClosingBlockOfTheReport) {
  struct Case {
    double minutes;  // after the opening
    int coded;       // answers coded during the session
    std::string stamp, lasted, codedLine;
  };
  // Rows: 25 h 10 min moves the stamp to the next day; 59 seconds drop to 0 minutes; a clock moved
  // back an hour still reports 0 minutes; 61 minutes gives "1 hrs 1 minutes". One coded answer
  // takes the singular wording.
  const Case cases[] = {
      {25 * 60 + 10, 1, "November 6, 2009 at 15:42:00", "Session lasted 25 hrs 10 minutes",
       "1 occupation was coded during the session."},
      {59.0 / 60, 0, "November 5, 2009 at 14:32:59", "Session lasted 0 minutes",
       "0 occupations were coded during the session."},
      {-60, 2, "November 5, 2009 at 13:32:00", "Session lasted 0 minutes",
       "2 occupations were coded during the session."},
      {61, 3, "November 5, 2009 at 15:33:00", "Session lasted 1 hrs 1 minutes",
       "3 occupations were coded during the session."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lasted);
    SetUp();
    for (int i = 0; i < c.coded; ++i) ui.session.Button2Click();
    // An extra line on the page shows that the block is appended after whatever the page holds,
    // user edits included.
    ui.window.sink.ReportLines.push_back("typed by the user");  // the page is editable
    const Lines page = ui.window.sink.ReportLines;
    // Minutes divides by 1440 to turn minutes into days, the clock's unit; for example, 61 minutes
    // is about 0.0424 days.
    Time() += Minutes(c.minutes);
    ui.session.FinishSessionReport();
    const Lines block = {" ", "*** " + c.stamp, UiText(56), c.lasted, c.codedLine};
    Lines expected = page;
    expected.insert(expected.end(), block.begin(), block.end());
    EXPECT_EQ(ui.window.sink.ReportLines, expected);
    // The file is named from the closing time, not the opening: 25 h 10 min later gives
    // 200911061542.zre.
    const std::string name = common::CompactTimeStamp(Time()) + ".zre";
    EXPECT_EQ(dir.Read(name), testing_support::CrLf(expected));
    std::filesystem::remove(dir.File(name));
  }
}

// A report that fails to write leaves the page unchanged, so the retry adds the five-line block
// once rather than twice.
TEST_F(Exit, AReportThatCannotBeWrittenGetsNoClosingBlock) {
  std::filesystem::create_directory(dir.File(Report));
  const Lines page = ui.window.sink.ReportLines;
  ui.dialogs.ExpectBox(MsgAnswer::Yes, Q1);
  ui.dialogs.ExpectBox(MsgAnswer::Yes, Q5);
  ui.dialogs.ExpectBox(MsgAnswer::Ok);
  EXPECT_FALSE(Close());
  EXPECT_EQ(ui.window.sink.ReportLines, page);

  std::filesystem::remove(dir.File(Report));
  ui.dialogs.ExpectBox(MsgAnswer::Yes, Q1);
  ui.dialogs.ExpectBox(MsgAnswer::Yes, Q5);
  EXPECT_TRUE(Close());
  EXPECT_EQ(ui.window.sink.ReportLines.size(), page.size() + 5);
  EXPECT_EQ(std::count(ui.window.sink.ReportLines.begin(), ui.window.sink.ReportLines.end(), UiText(56)), 1);
  EXPECT_EQ(dir.Read(Report), testing_support::CrLf(ui.window.sink.ReportLines));
}

// Reports of earlier minutes left temporary files that no save of their own name will meet:
// the report's save takes them, and only them.
TEST_F(Exit, AReportSaveTakesTheLeftoversOfEarlierReportsOnly) {
  // A leftover has a twelve-digit stamp, ".zre", the temporary suffix and six letters or digits;
  // each name in others differs in one of these or belongs to another file.
  const std::string tmp(plat::AtomicTextFile::TemporarySuffix);
  const Lines leftovers = {"200911051431.zre" + tmp + "Ab12Cd", "200811010000.zre" + tmp + "xyzXYZ"};
  const Lines others = {"DATA.zda" + tmp + "Ab12Cd",      "DATA.zno" + tmp + "Ab12Cd",
                        "20091105143.zre" + tmp + "Ab12Cd", "2009110514321.zre" + tmp + "Ab12Cd",
                        "2009110514x1.zre" + tmp + "Ab12Cd", "200911051431.zre", "200911051431.zre~",
                        "200911051431.zre" + tmp + "(copy)", "200911051431.zre" + tmp + ".notes",
                        "200911051431.zre" + tmp + "-old-1", "DATA.zno" + tmp + "(copy)"};
  for (const std::string& name : leftovers) dir.Write(name, "cut sh");
  for (const std::string& name : others) dir.Write(name, "keep");
  // After the save only the two leftovers are gone, and the new report has been added.
  ui.session.FinishSessionReport();
  Lines expected = others;
  expected.push_back(Report);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Files(), expected);
}

// Empty lines and a line long enough to wrap on screen must come back unchanged, one file line
// each.
TEST_F(Exit, TheNotepadIsSavedAsItsLinesAndReadBackAsThem) {
  EXPECT_TRUE(ui.window.notepad.empty());
  EXPECT_FALSE(NotepadChanged);
  const Lines lines = {"first", "", "a line long enough to be wrapped by the window into several lines "
                                    "on the screen, which stays one line in the file",
                       "last"};
  ui.TypeNotepad(lines);
  // A user's copy named like a temporary file of the notepad is no leftover of a save.
  const std::string copy = "DATA.zno" + std::string(plat::AtomicTextFile::TemporarySuffix) + "(copy)";
  dir.Write(copy, "keep");
  ui.dialogs.ExpectBox(MsgAnswer::Yes, Q1);
  ui.dialogs.ExpectBox(MsgAnswer::Yes, Q4);
  ui.dialogs.ExpectBox(MsgAnswer::No, Q5);
  EXPECT_TRUE(Close());
  EXPECT_EQ(dir.Read("DATA.zno"), testing_support::CrLf(lines));
  EXPECT_EQ(dir.Read(copy), "keep");
  EXPECT_TRUE(NotepadChanged);  // saving does not clear it

  // The next session reads the same lines, and unchanged it is not offered for saving.
  SetUp();
  EXPECT_EQ(ui.window.notepad, lines);
  EXPECT_FALSE(NotepadChanged);
  ui.dialogs.ExpectBox(MsgAnswer::Yes, Q1);
  ui.dialogs.ExpectBox(MsgAnswer::No, Q5);
  EXPECT_TRUE(Close());
}

}  // namespace
}  // namespace coder_test
