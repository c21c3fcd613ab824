/*
 * These tests cover the file life of the indexer form: Open1Click with accepted and refused file
 * names, the questions Save1Click asks and the version file it writes, and the answers to
 * Quit1Click and FormCloseQuery that end the program or keep it running. Each Session works in its
 * own folder (s.dir), and dialogs are scripted in order with their answers, so both the texts and
 * their sequence are fixed. Saving writes the version after classification::Version and asks
 * before replacing a file of that name. A number whose write is declined or fails is spent:
 * Version moves to it whichever handler tried, and the next save writes the one after. A
 * successful write moves Version only when made by Save1Click. FileSizeLimit makes writes fail,
 * and Modify makes a change through a handler.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "FakeIndexWindow.h"
#include "Session.h"
#include "classification/ClassificationWriter.h"

using namespace indexer;
using indexer_testing::Session;
using plat::MsgAnswer;
using Names = std::vector<std::string>;

namespace {

// The save question wording depends only on classification::Modified.
const std::string kSaveModified = "Save a modified version of classification file?";
const std::string kSaveCurrent = "Save the current classification file as a new version?";

// The confirmation shown after a write names the file by its full path.
std::string Written(const std::string& path) {
  return "A current version of classification has been written into the file '" + path + "'";
}
std::string ReplaceQuestion(const std::string& path) {
  return "The file '" + path + "' exists already. Replace it with the new version?";
}

// Any change through a handler: adds a key word to 0180.
void Modify(Session& s) {
  s.ClickCategory("0180");
  s.form.edit1 = "obicia";
  s.h.BitBtn2Click();
  ASSERT_TRUE(classification::Modified);
}

// The test classification text with the name of the given code replaced.
std::string WithName(const std::string& code, const std::string& name) {
  return indexer_testing::WithName(indexer_testing::TestClassification(), code, name);
}

// Writing fails once a file grows beyond a few bytes (as on a full disk).
class FileSizeLimit {
 public:
  FileSizeLimit() {
    getrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_;
    small.rlim_cur = 512;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

 private:
  rlimit old_{};
};

}  // namespace

TEST(Open, FileNamesAcceptedAndRefused) {
  const std::string extension =
      "FILE OPENING ERROR: FILE NAME EXTENSION FORMAT CANNOT BE ACCEPTED. A file name must be "
      "followed by a dot '.' and an extension containing three characters: a letter 'z' and two "
      "digits for a version number, like 'filename.z01'. You tried to open a file '$'. Correct "
      "the extension of the file name and open a classification file once again.";
  const std::string overloaded =
      "FILE OPENING ERROR: CLASSIFICATION VERSION NUMBER OVERLOADED. A classification version "
      "must not exceed 98. You tried to open a file '$'. Correct the classification version "
      "number and open a classification file once again.";
  struct Case {
    std::string name;
    // Accepted names have 'z' in either case plus exactly two digits, from 00 to 98. plan.z99 has
    // the right form but is refused as overloaded; every other shape gets the extension message.
    int version;          // -1: refused
    std::string refusal;  // the message, $ for the path
  } cases[] = {
      {"plan.z07", 7, ""},           {"plan.Z07", 7, ""},           {"plan.z00", 0, ""},
      {"plan.z98", 98, ""},          {"plan.z99", -1, overloaded},  {"plan.z1", -1, extension},
      {"plan.zip", -1, extension},   {"plan.txt", -1, extension},   {"plan.z7a", -1, extension},
      {"plan.z007", -1, extension},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.dir.Write(c.name, indexer_testing::TestClassification());
    const std::string path = s.dir.File(c.name);
    s.dialogs.ExpectOpenFile(path);
    if (c.version < 0) {
      std::string text = c.refusal;
      // The refusal quotes the full path in place of the '$'.
      text.replace(text.find('$'), 1, path);
      s.dialogs.ExpectBox(MsgAnswer::Ok, text);
    }
    s.h.Open1Click();
    EXPECT_TRUE(s.dialogs.Done());
    if (c.version < 0) {
      // Nothing else changes, and Open stays usable.
      EXPECT_FALSE(s.form.enabled.count(Control::Open1));
      EXPECT_FALSE(s.form.Enabled(Control::Save1));
      EXPECT_EQ(s.form.status, "");
      EXPECT_TRUE(s.form.calls.empty());
      s.Open("plan.z05");
      EXPECT_EQ(classification::Version, 5);
      continue;
    }
    EXPECT_EQ(classification::Version, c.version);
    // BaseName is the full path without the extension.
    EXPECT_EQ(classification::BaseName, s.dir.File("plan"));
    EXPECT_FALSE(s.form.Enabled(Control::Open1));
    // A successful open puts Open1 in the map as disabled, so a second file cannot be opened in
    // the same session.
    EXPECT_TRUE(s.form.enabled.count(Control::Open1));
    EXPECT_TRUE(s.form.Enabled(Control::Save1));
    EXPECT_EQ(s.form.status, "Currently processing classification file '" + c.name + "'");
    EXPECT_EQ(s.form.activeTab, classification::Tab::TabSheet2);
    // The test classification has 373 categories. Each row is indented by level, with 0000
    // unindented and 0111 six blanks in.
    ASSERT_EQ(s.form.listBox3.size(), 373u);
    EXPECT_EQ(s.form.listBox3[0], "0000: Category 0000");
    EXPECT_EQ(s.form.listBox3[3], "      0111: Category 0111");
    ASSERT_EQ(classification::ListBox3Refs.size(), 373u);
    EXPECT_EQ(classification::ListBox3Refs[3]->Code, "0111");
    EXPECT_EQ(classification::ListBox3Refs[3]->Index, 3);
    EXPECT_EQ(s.form.wordIndexRows.size(), static_cast<size_t>(classification::WordIndex.Count()));
    EXPECT_GE(s.WordRow("[stol]"), 0);
    EXPECT_FALSE(classification::Modified);
  }
}

TEST(Open, CancelledDialogChangesNothing) {
  Session s;
  s.dialogs.ExpectOpenFile("");
  s.h.Open1Click();
  EXPECT_TRUE(s.form.enabled.empty());
  EXPECT_TRUE(s.form.calls.empty());
}

TEST(Open, FaultyFileShowsItsErrorsAndEditingStaysClosed) {
  Session s;
  // The appended "#c=12" holds a two-digit code, so the line after the valid ones is reported. The
  // errors go to the third tab and to plan.i03, and both Open1 and Save1 stay disabled.
  s.dir.Write("plan.z03", indexer_testing::TestClassification() + "#c=12\r\n");
  s.dialogs.ExpectOpenFile(s.dir.File("plan.z03"));
  s.dialogs.ExpectBox(MsgAnswer::Ok, "Some errors were found during opening the classification "
                                     "file '" + s.dir.File("plan.z03") +
                                         "' Correct the errors and open the classification file "
                                         "once again.");
  s.h.Open1Click();
  EXPECT_TRUE(s.dialogs.Done());
  EXPECT_FALSE(s.form.Enabled(Control::Open1));
  EXPECT_FALSE(s.form.Enabled(Control::Save1));
  EXPECT_EQ(s.form.activeTab, classification::Tab::TabSheet3);
  EXPECT_TRUE(s.dir.Exists("plan.i03"));
  EXPECT_NE(std::find(s.form.errorPage.begin(), s.form.errorPage.end(),
                      "*** Error in line " +
                          std::to_string(classification_testing::ValidLineCount() + 1) +
                          ": length of an occupational code differs from 4."),
            s.form.errorPage.end());
  // The editing handlers stay out of reach, and Quit asks nothing.
  s.form.edit1 = "stol";
  // With no classification loaded, the key-word and save handlers do nothing and ask nothing. Quit
  // ends at once, so the single box remains the error report.
  s.h.BitBtn4Click();
  s.h.Save1Click();
  s.h.Quit1Click();
  EXPECT_TRUE(s.form.terminated);
  EXPECT_TRUE(s.dialogs.Boxes().size() == 1);
  EXPECT_EQ(s.dir.Names(), (Names{"plan.i03", "plan.z03"}));
}

TEST(Open, UnreadableFileIsReportedAndOpenStaysClosed) {
  Session s;
  s.dialogs.ExpectOpenFile(s.dir.File("none.z01"));
  // A file that is not there gives one box naming its path. Open1 is then disabled, just as after
  // a successful open.
  s.dialogs.ExpectBox(MsgAnswer::Ok);
  s.h.Open1Click();
  ASSERT_EQ(s.dialogs.Boxes().size(), 1u);
  EXPECT_NE(s.dialogs.Boxes()[0].text.find(s.dir.File("none.z01")), std::string::npos);
  EXPECT_FALSE(s.form.Enabled(Control::Open1));
  EXPECT_FALSE(s.form.Enabled(Control::Save1));
}

TEST(Save, QuestionsAnswersAndTheFileWritten) {
  struct Case {
    const char* what;
    std::string opened;
    Names existing;  // files of the next version there before, holding "old"
    bool modified;
    std::vector<MsgAnswer> answers;
    std::vector<std::string> boxes;  // $ for the folder
    std::string written;             // the file with the new version, empty for none
    int version;                     // Version afterwards
  } cases[] = {
      {"unchanged, Yes", "plan.z07", {}, false, {MsgAnswer::Yes, MsgAnswer::Ok},
       {kSaveCurrent, Written("$plan.z08")}, "plan.z08", 8},
      {"changed, Yes", "plan.z07", {}, true, {MsgAnswer::Yes, MsgAnswer::Ok},
       {kSaveModified, Written("$plan.z08")}, "plan.z08", 8},
      {"No", "plan.z07", {}, true, {MsgAnswer::No}, {kSaveModified}, "", 7},
      {"Cancel", "plan.z07", {}, false, {MsgAnswer::Cancel}, {kSaveCurrent}, "", 7},
      {"capital Z opened", "plan.Z07", {}, false, {MsgAnswer::Yes, MsgAnswer::Ok},
       {kSaveCurrent, Written("$plan.z08")}, "plan.z08", 8},
      {"version 98", "plan.z98", {}, false, {MsgAnswer::Yes, MsgAnswer::Ok},
       {kSaveCurrent, Written("$plan.z99")}, "plan.z99", 99},
      {"next version there, replaced", "plan.z05", {"plan.z06"}, false,
       {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Ok},
       {kSaveCurrent, ReplaceQuestion("$plan.z06"), Written("$plan.z06")}, "plan.z06", 6},
      {"next version there, kept", "plan.z05", {"plan.z06"}, false,
       {MsgAnswer::Yes, MsgAnswer::No}, {kSaveCurrent, ReplaceQuestion("$plan.z06")}, "", 6},
      {"next version there in other letter case", "plan.z05", {"plan.Z06"}, false,
       {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Ok},
       {kSaveCurrent, ReplaceQuestion("$plan.Z06"), Written("$plan.Z06")}, "plan.Z06", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    s.Open(c.opened);
    for (const std::string& e : c.existing) s.dir.Write(e, "old");
    if (c.modified) Modify(s);
    auto path = [&s](std::string t) {
      // Replaces the '$' with the session folder so the expected texts match full paths.
      if (size_t p = t.find('$'); p != std::string::npos) t.replace(p, 1, s.dir.Path());
      return t;
    };
    for (size_t i = 0; i < c.answers.size(); ++i) s.dialogs.ExpectBox(c.answers[i], path(c.boxes[i]));
    const std::string status = s.form.status;
    s.h.Save1Click();
    EXPECT_TRUE(s.dialogs.Done());
    EXPECT_EQ(classification::Version, c.version);
    // The status bar names the file written, in its own letter case.
    EXPECT_EQ(s.form.status,
              c.written.empty() ? status : "Classification written into the file '" + c.written + "'");
    // The folder is expected to hold the opened file and the pre-existing ones, plus the written
    // file when it is new.
    Names names = {c.opened};
    names.insert(names.end(), c.existing.begin(), c.existing.end());
    if (!c.written.empty() && std::find(names.begin(), names.end(), c.written) == names.end())
      names.push_back(c.written);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(s.dir.Names(), names);
    if (!c.written.empty()) {
      EXPECT_EQ(s.dir.Read(c.written), classification::ClassificationFileText());
    }
    for (const std::string& e : c.existing) {
      if (e != c.written) {
        EXPECT_EQ(s.dir.Read(e), "old");
      }
    }
    // Saving changes nothing of the changed flag.
    EXPECT_EQ(classification::Modified, c.modified);
  }
}

TEST(Save, EachSaveWritesTheNextNumberAndTheFilesReadBack) {
  Session s;
  s.Open("plan.z98");
  Modify(s);
  // Versions pass two digits: plan.z99, then plan.z100, and Quit later writes plan.z101 after
  // Version 100.
  for (const char* name : {"plan.z99", "plan.z100"}) {
    s.dialogs.ExpectBox(MsgAnswer::Yes, kSaveModified);
    s.dialogs.ExpectBox(MsgAnswer::Ok, Written(s.dir.File(name)));
    s.h.Save1Click();
  }
  EXPECT_EQ(classification::Version, 100);
  // Quit still offers to save, and writes the version after the one saved last.
  s.dialogs.ExpectBox(MsgAnswer::Yes, kSaveModified);
  s.dialogs.ExpectBox(MsgAnswer::Ok, Written(s.dir.File("plan.z101")));
  s.h.Quit1Click();
  EXPECT_TRUE(s.form.terminated);
  EXPECT_TRUE(s.dialogs.Done());
  // What was written opens again, with the change.
  Session again;
  // The file is copied under a two-digit name because Open refuses three digits after the 'z'.
  again.dir.Write("plan.z42", s.dir.Read("plan.z101"));
  again.dialogs.ExpectOpenFile(again.dir.File("plan.z42"));
  again.h.Open1Click();
  EXPECT_TRUE(again.form.Enabled(Control::Save1));
  EXPECT_EQ(again.Description("0180"), "tapicer {[obicia]}");
}

// A file kept at the replace question, a write that fails, a folder of that name: the number
// is spent, nothing is replaced, and the next save, by Save or by Quit, writes the one after.
TEST(Save, ANameThatCannotBeWrittenNeverBlocksTheNextSave) {
  // Kept answers No to the replace question. Full answers Yes, but the size limit makes the write
  // fail. Folder puts a directory at plan.z06, so no replace question is asked and the write
  // reports an error. Close first asks "Exit application?".
  enum class Block { Kept, Full, Folder };
  enum class By { Save, Quit, Close };
  for (const Block block : {Block::Kept, Block::Full, Block::Folder})
    for (const By by : {By::Save, By::Quit, By::Close}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(block)) + "/" + std::to_string(static_cast<int>(by)));
      Session s;
      s.Open("plan.z05");
      Modify(s);
      if (block == Block::Folder)
        ASSERT_TRUE(std::filesystem::create_directory(s.dir.File("plan.z06")));
      else
        s.dir.Write("plan.z06", "old");
      const std::string status = s.form.status;
      bool ends = false;
      {
        // The limit lives only inside this block, so the second save below writes normally.
        std::optional<FileSizeLimit> full;
        if (block == Block::Full) full.emplace();
        if (by == By::Close) s.dialogs.ExpectBox(MsgAnswer::Yes, "Exit application?");
        s.dialogs.ExpectBox(MsgAnswer::Yes, kSaveModified);
        if (block != Block::Folder)
          s.dialogs.ExpectBox(block == Block::Kept ? MsgAnswer::No : MsgAnswer::Yes,
                              ReplaceQuestion(s.dir.File("plan.z06")));
        if (block != Block::Kept) s.dialogs.ExpectBox(MsgAnswer::Ok);  // the error, no confirmation
        if (by == By::Save) s.h.Save1Click();
        if (by == By::Quit) s.h.Quit1Click();
        if (by == By::Close) s.h.FormCloseQuery(ends);
      }
      ASSERT_TRUE(s.dialogs.Done());
      if (block != Block::Kept) {
        EXPECT_NE(s.dialogs.Boxes().back().text.find(s.dir.File("plan.z06")), std::string::npos)
            << s.dialogs.Boxes().back().text;
      }
      EXPECT_FALSE(s.form.terminated);
      EXPECT_FALSE(ends);
      // Each of the three blocks spends number 6 without ending the program or changing the
      // status. The old plan.z06 stays as it was.
      EXPECT_EQ(classification::Version, 6);
      EXPECT_EQ(s.form.status, status);
      if (block != Block::Folder) {
        EXPECT_EQ(s.dir.Read("plan.z06"), "old");
      }
      EXPECT_EQ(s.dir.Names(), (Names{"plan.z05", "plan.z06"}));
      // The next save, by the same way, writes plan.z07 and asks nothing about plan.z06.
      if (by == By::Close) s.dialogs.ExpectBox(MsgAnswer::Yes, "Exit application?");
      s.dialogs.ExpectBox(MsgAnswer::Yes, kSaveModified);
      s.dialogs.ExpectBox(MsgAnswer::Ok, Written(s.dir.File("plan.z07")));
      if (by == By::Save) s.h.Save1Click();
      if (by == By::Quit) s.h.Quit1Click();
      if (by == By::Close) s.h.FormCloseQuery(ends);
      EXPECT_TRUE(s.dialogs.Done());
      // Only Save moves Version to 7 after the successful write; Quit and Close leave it at 6.
      EXPECT_EQ(classification::Version, by == By::Save ? 7 : 6);
      EXPECT_EQ(by == By::Quit, s.form.terminated);
      EXPECT_EQ(by == By::Close, ends);
      EXPECT_EQ(s.dir.Read("plan.z07"), classification::ClassificationFileText());
      if (block != Block::Folder) {
        EXPECT_EQ(s.dir.Read("plan.z06"), "old");
      }
    }
}

TEST(Save, AVersionThatWouldNotReadBackIsNotWritten) {
  Session s;
  s.Open("plan.z07", {{"0180", "aaa"}});
  s.ClickCategory("0180");
  // The index builder lets unpaired braces through; the coder would refuse them.
  s.form.editor[1] = {"aaa {b"};
  s.h.BitBtn8Click();
  ASSERT_EQ(s.Description("0180"), "aaa {b");
  s.dialogs.ExpectBox(MsgAnswer::Yes, kSaveModified);
  s.dialogs.ExpectBox(MsgAnswer::Ok);
  s.h.Save1Click();
  ASSERT_EQ(s.dialogs.Boxes().size(), 2u);
  EXPECT_TRUE(s.dialogs.Boxes()[1].text.starts_with(
      "The new version has not been written: category 0180 would not come back"))
      << s.dialogs.Boxes()[1].text;
  EXPECT_EQ(s.dir.Names(), Names{"plan.z07"});
  EXPECT_EQ(classification::Version, 7);
  // Quit and closing keep the program open rather than lose the change.
  s.dialogs.ExpectBox(MsgAnswer::Yes, kSaveModified);
  s.dialogs.ExpectBox(MsgAnswer::Ok);
  // Quit meets the same refusal and does not terminate, so the change is not lost.
  s.h.Quit1Click();
  EXPECT_FALSE(s.form.terminated);
  // Mended by hand, it saves.
  s.form.editor[1] = {"aaa {b}"};
  s.h.BitBtn8Click();
  s.dialogs.ExpectBox(MsgAnswer::Yes, kSaveModified);
  s.dialogs.ExpectBox(MsgAnswer::Ok, Written(s.dir.File("plan.z08")));
  s.h.Save1Click();
  EXPECT_TRUE(s.dialogs.Done());
  EXPECT_EQ(s.dir.Names(), (Names{"plan.z07", "plan.z08"}));
}

TEST(Save, ANameLongerThanALineComesBackUnchanged) {
  Session s;
  // SlashedName is longer than a line. The write must keep it on a single "#n=" line between
  // CRLFs, and reopening must give it back unchanged.
  s.OpenText("plan.z07", WithName("1231", indexer_testing::SlashedName));
  Modify(s);
  s.dialogs.ExpectBox(MsgAnswer::Yes, kSaveModified);
  s.dialogs.ExpectBox(MsgAnswer::Ok, Written(s.dir.File("plan.z08")));
  s.h.Save1Click();
  EXPECT_TRUE(s.dialogs.Done());
  EXPECT_NE(s.dir.Read("plan.z08").find("\r\n#n=" + indexer_testing::SlashedName + "\r\n"), std::string::npos);
  // The saved version opens again with the name as it stood and the change.
  Session again;
  again.dialogs.ExpectOpenFile(s.dir.File("plan.z08"));
  again.h.Open1Click();
  ASSERT_TRUE(again.form.Enabled(Control::Save1));
  const auto* c = classification::Categories.Objects(again.CategoryRow("1231"));
  EXPECT_EQ(c->Name, indexer_testing::SlashedName);
  EXPECT_EQ(again.Description("0180"), "tapicer {[obicia]}");
}

// A name that would come back changed (a tab before the blank where its line ends), which no
// handler can edit: Save, Quit and closing ask whether to write the version all the same.
TEST(SaveQuitAndClose, ANameThatWouldComeBackChangedIsWrittenOnlyOnYes) {
  // The tab sits before the blank where the name's line would end. The question shows the last 30
  // 's' of the name, with " x" as it would come back and "\t x" as it stands.
  const std::string name = std::string(76, 's') + "\t x";
  const std::string question =
      "Category 1231 would not come back as it stands when the file is read again (its name "
      "would come back as '..." +
      std::string(30, 's') + " x' instead of '..." + std::string(30, 's') +
      "\t x'). Names and short labels cannot be edited in this window. Write the new version "
      "all the same?";
  enum How { Save, Quit, Close };
  for (How how : {Save, Quit, Close})
    for (bool yes : {true, false}) {
      SCOPED_TRACE(std::to_string(how) + (yes ? " Yes" : " No"));
      Session s;
      s.OpenText("plan.z07", WithName("1231", name));
      Modify(s);
      if (how == Close) s.dialogs.ExpectBox(MsgAnswer::Yes, "Exit application?");
      s.dialogs.ExpectBox(MsgAnswer::Yes, kSaveModified);
      s.dialogs.ExpectBox(yes ? MsgAnswer::Yes : MsgAnswer::No, question);
      if (yes) s.dialogs.ExpectBox(MsgAnswer::Ok, Written(s.dir.File("plan.z08")));
      bool ends = false;
      if (how == Save) s.h.Save1Click();
      if (how == Quit) s.h.Quit1Click();
      if (how == Close) s.h.FormCloseQuery(ends);
      EXPECT_TRUE(s.dialogs.Done());
      // After Yes, the last box is the Ok confirmation; after No, it is the YesNo question itself.
      EXPECT_EQ(s.dialogs.Boxes().back().buttons,
                yes ? plat::MsgButtons::Ok : plat::MsgButtons::YesNo);
      // Yes ends the program for Quit and Close; a save by Save1Click never ends it. Only a Yes on
      // Save moves Version to 8.
      EXPECT_EQ(ends || s.form.terminated, yes && how != Save);
      EXPECT_EQ(s.dir.Exists("plan.z08"), yes);
      EXPECT_EQ(classification::Version, yes && how == Save ? 8 : 7);
      // Nothing of the session is lost.
      EXPECT_TRUE(classification::Modified);
      EXPECT_EQ(s.Description("0180"), "tapicer {[obicia]}");
      if (yes) {
        EXPECT_EQ(s.dir.Read("plan.z08"), classification::ClassificationFileText());
      }
    }
}

TEST(QuitAndClose, TheAnswersThatEndTheProgram) {
  using A = MsgAnswer;
  struct Case {
    const char* what;
    bool close;  // the close query, else Quit
    bool modified;
    bool nextExists;  // plan.z08 there, and the replace question answered No
    std::vector<A> answers;
    bool ends;
    bool written;
  } cases[] = {
      {"Quit unchanged", false, false, false, {}, true, false},
      {"Quit, save Yes", false, true, false, {A::Yes, A::Ok}, true, true},
      {"Quit, save No", false, true, false, {A::No}, true, false},
      {"Quit, save Cancel", false, true, false, {A::Cancel}, false, false},
      {"Quit, save not done", false, true, true, {A::Yes, A::No}, false, false},
      {"close, exit No", true, true, false, {A::No}, false, false},
      {"close, exit Cancel", true, false, false, {A::Cancel}, false, false},
      {"close unchanged", true, false, false, {A::Yes}, true, false},
      {"close, save Yes", true, true, false, {A::Yes, A::Yes, A::Ok}, true, true},
      {"close, save No", true, true, false, {A::Yes, A::No}, true, false},
      {"close, save Cancel", true, true, false, {A::Yes, A::Cancel}, false, false},
      {"close, save not done", true, true, true, {A::Yes, A::Yes, A::No}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    s.Open("plan.z07");
    if (c.modified) Modify(s);
    if (c.nextExists) s.dir.Write("plan.z08", "old");
    for (A a : c.answers) s.dialogs.ExpectBox(a);
    bool ends = false;
    if (c.close) {
      s.h.FormCloseQuery(ends);
      // FormCloseQuery reports only through ends and never sets terminated.
      EXPECT_FALSE(s.form.terminated);
    } else {
      s.h.Quit1Click();
      ends = s.form.terminated;
    }
    EXPECT_TRUE(s.dialogs.Done());
    EXPECT_EQ(ends, c.ends);
    const auto& boxes = s.dialogs.Boxes();
    if (c.close) {
      ASSERT_FALSE(boxes.empty());
      EXPECT_EQ(boxes[0].text, "Exit application?");
      EXPECT_EQ(boxes[0].buttons, plat::MsgButtons::YesNoCancel);
    }
    // When shown, the save question is the first box for Quit and the second for a close.
    if (c.modified && boxes.size() > (c.close ? 1u : 0u)) {
      EXPECT_EQ(boxes[c.close ? 1 : 0].text, kSaveModified);
    }
    if (c.written) {
      EXPECT_EQ(s.dir.Read("plan.z08"), classification::ClassificationFileText());
      // Quit and close write plan.z08 but leave Version at 7.
      EXPECT_EQ(classification::Version, 7);
    } else if (c.nextExists) {
      EXPECT_EQ(s.dir.Read("plan.z08"), "old");
    } else {
      EXPECT_FALSE(s.dir.Exists("plan.z08"));
    }
  }
}

TEST(QuitAndClose, AFailedWriteKeepsTheProgramOpen) {
  for (bool close : {false, true}) {
    Session s;
    s.Open("plan.z07");
    Modify(s);
    // ends starts true, so the handler must set it false itself for the check to pass.
    bool ends = true;
    {
      FileSizeLimit full;
      if (close) s.dialogs.ExpectBox(MsgAnswer::Yes, "Exit application?");
      s.dialogs.ExpectBox(MsgAnswer::Yes, kSaveModified);
      s.dialogs.ExpectBox(MsgAnswer::Ok);  // the error
      if (close)
        s.h.FormCloseQuery(ends);
      else
        s.h.Quit1Click();
    }
    EXPECT_TRUE(s.dialogs.Done());
    EXPECT_FALSE(close ? ends : s.form.terminated) << close;
    // A failed write leaves no plan.z08 behind, and the program stays open.
    EXPECT_EQ(s.dir.Names(), Names{"plan.z07"}) << close;
  }
}

TEST(Info, ShowsTheAboutBox) {
  Session s;
  // The About box opens once and needs no classification loaded.
  s.h.Info1Click();
  EXPECT_EQ(s.form.aboutBoxes, 1);
}
