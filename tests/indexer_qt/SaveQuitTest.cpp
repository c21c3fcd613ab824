/*
 * Runs the real window through Save, Quit and close with scripted message boxes, then checks which
 * version file lands in the temp folder and whether a fresh Window can reopen it. Each test opens
 * a numbered version, marks the classification modified with AddObicia, queues the boxes it
 * expects in the order they will be asked, triggers the action, and requires through Done() that
 * every queued box was used. Description and the category lookups read the shared classification
 * globals, not any one window's state.
 */
#include <QCloseEvent>
#include <QTimer>

#include <filesystem>

#include "Window.h"

using indexer_qt_testing::Window;
using plat::MsgAnswer;

namespace {

// The question each Save, Quit or close of a modified classification asks before anything is
// written; on close it follows "Exit application?".
const std::string kSaveModified = "Save a modified version of classification file?";

// Picks category 0180 on the second page, types the word into Edit1 and adds it with BitBtn2, so
// Save, Quit and close ask kSaveModified afterwards. An ASSERT here leaves only this helper, so
// the calling test goes on even if it fails.
void AddObicia(Window& w) {
  w.ChooseCategory("0180");
  w.Type(w.form.Edit1, "obicia");
  QTest::mouseClick(w.form.BitBtn2, Qt::LeftButton);
  ASSERT_TRUE(classification::Modified);
}

}  // namespace

TEST(SaveOnTheWindow, WritesTheNextVersionWhichOpensAgain) {
  Window w;
  w.Open("plan.z07");
  AddObicia(w);
  // A file already named plan.z08, the version after plan.z07, makes Save ask whether to replace
  // it; the script answers Yes.
  w.dir.Write("plan.z08", "old");
  // The boxes are matched in queue order: save question, replace question, then the notice naming
  // the written file.
  w.dialogs.ExpectBox(MsgAnswer::Yes, kSaveModified);
  w.dialogs.ExpectBox(MsgAnswer::Yes, "The file '" + w.dir.File("plan.z08") +
                                          "' exists already. Replace it with the new version?");
  w.dialogs.ExpectBox(MsgAnswer::Ok, "A current version of classification has been written into "
                                     "the file '" + w.dir.File("plan.z08") + "'");
  w.form.Save1->trigger();
  EXPECT_TRUE(w.dialogs.Done());
  const std::string written = w.dir.Read("plan.z08");

  // A second Window has its own temp folder, so the written bytes are copied into it before
  // opening.
  Window again;
  again.dir.Write("plan.z08", written);
  again.dialogs.ExpectOpenFile(again.dir.File("plan.z08"));
  again.form.Open1->trigger();
  EXPECT_TRUE(again.form.Save1->isEnabled());
  EXPECT_EQ(Window::Description("0180"), "tapicer {[obicia]}");
  EXPECT_GE(Window::RowOf(again.form.ListBox1, "[obicia]"), 0);
}

TEST(SaveOnTheWindow, ANameLongerThanALineIsSavedAndOpensAgainAsItStands) {
  using indexer_testing::SlashedName;
  Window w;
  // WithName gives category 1231 the name SlashedName in an otherwise standard test file.
  w.OpenText("plan.z07",
             indexer_testing::WithName(indexer_testing::TestClassification(), "1231", SlashedName));
  AddObicia(w);
  // Closed with saving: the version is written and the window closes.
  w.dialogs.ExpectBox(MsgAnswer::Yes, "Exit application?");
  w.dialogs.ExpectBox(MsgAnswer::Yes, kSaveModified);
  w.dialogs.ExpectBox(MsgAnswer::Ok, "A current version of classification has been written into "
                                     "the file '" + w.dir.File("plan.z08") + "'");
  // close() returns true only when the close was accepted.
  EXPECT_TRUE(w.form.close());
  EXPECT_TRUE(w.dialogs.Done());

  Window again;
  // The file is opened from the first window's folder, which still exists because w is still in
  // scope.
  again.dialogs.ExpectOpenFile(w.dir.File("plan.z08"));
  again.form.Open1->trigger();
  ASSERT_TRUE(again.form.Save1->isEnabled());
  EXPECT_GE(Window::RowOf(again.form.ListBox3, "      1231: " + Window::Q(SlashedName)), 0);
  EXPECT_EQ(Window::Description("0180"), "tapicer {[obicia]}");
}

// A "#"-word after a word that fills the line, in a description, a name and a short label:
// Save asks nothing more, and the version opens again with the three fields as they stood.
TEST(SaveOnTheWindow, AHashWordAfterALongWordIsSavedWithoutAQuestionAndOpensAgainAsItStands) {
  // The lengths 70, 76 and 80 make the leading word fill a line, so each '#'-word comes right
  // after it.
  const std::string w70(70, 'w'), w76(76, 'n'), w80(80, 's');
  const std::string description = w70 + " #Dzial koniec", name = w76 + ",#d x",
                    shortLabel = w80 + " #D #N x";
  std::map<std::string, std::string> descriptions = indexer_testing::EditingDescriptions();
  descriptions["0171"] = description;
  Window w;
  // The name line followed by a short-label field, as the writer puts one.
  w.OpenText("plan.z07", indexer_testing::WithName(indexer_testing::TestClassification(descriptions), "1231",
                                                   name + "\r\n\r\n#s=" + shortLabel));
  AddObicia(w);
  w.dialogs.ExpectBox(MsgAnswer::Yes, kSaveModified);
  w.dialogs.ExpectBox(MsgAnswer::Ok, "A current version of classification has been written into "
                                     "the file '" + w.dir.File("plan.z08") + "'");
  w.form.Save1->trigger();
  EXPECT_TRUE(w.dialogs.Done());
  ASSERT_TRUE(w.dir.Exists("plan.z08"));

  Window again;
  again.dialogs.ExpectOpenFile(w.dir.File("plan.z08"));
  again.form.Open1->trigger();
  ASSERT_TRUE(again.form.Save1->isEnabled());
  EXPECT_EQ(Window::Description("0171"), description);
  EXPECT_EQ(Window::Description("0180"), "tapicer {[obicia]}");
  // Name and ShortLabel are compared on the category object itself, since neither appears in the
  // description.
  const classification::TKatZaw& c = *classification::Categories.Objects(classification::Categories.IndexOf("1231"));
  EXPECT_EQ(c.Name, name);
  EXPECT_EQ(c.ShortLabel, shortLabel);
  EXPECT_GE(Window::RowOf(again.form.ListBox3, "      1231: " + Window::Q(name)), 0);
}

// A name that would come back changed: closing asks whether to write it all the same, and No
// keeps the window open with the change.
TEST(QuitAndCloseOnTheWindow, ANameThatWouldComeBackChangedAsksAndNoKeepsTheWindow) {
  Window w;
  w.OpenText("plan.z07", indexer_testing::WithName(indexer_testing::TestClassification(), "1231",
                                                   std::string(76, 's') + "\t x"));
  AddObicia(w);
  w.dialogs.ExpectBox(MsgAnswer::Yes, "Exit application?");
  w.dialogs.ExpectBox(MsgAnswer::Yes, kSaveModified);
  // No to the third box, the "would not come back" question, which keeps the window open and
  // writes nothing.
  w.dialogs.ExpectBox(MsgAnswer::No);
  EXPECT_FALSE(w.form.close());
  EXPECT_TRUE(w.dialogs.Done());
  ASSERT_EQ(w.dialogs.Boxes().size(), 3u);
  EXPECT_TRUE(w.dialogs.Boxes()[2].text.starts_with("Category 1231 would not come back"))
      << w.dialogs.Boxes()[2].text;
  EXPECT_EQ(w.dialogs.Boxes()[2].buttons, plat::MsgButtons::YesNo);
  EXPECT_TRUE(w.form.isVisible());
  EXPECT_FALSE(w.dir.Exists("plan.z08"));
  EXPECT_EQ(Window::Description("0180"), "tapicer {[obicia]}");
}

TEST(QuitAndCloseOnTheWindow, AnswersAndTheFilesWritten) {
  using A = MsgAnswer;
  // close chooses form.close() over Quit; answers are queued in order; ends means the window
  // closed or Terminate was called; written means plan.z08 exists. For example, "close, Yes, No"
  // answers Yes to exit and No to saving, so the window closes and nothing is written.
  struct Case {
    const char* what;
    bool close;
    std::vector<A> answers;
    bool ends;
    bool written;
  } cases[] = {
      {"Quit, Yes", false, {A::Yes, A::Ok}, true, true},
      {"Quit, No", false, {A::No}, true, false},
      {"Quit, Cancel", false, {A::Cancel}, false, false},
      {"close, exit No", true, {A::No}, false, false},
      {"close, exit Cancel", true, {A::Cancel}, false, false},
      {"close, Yes, Yes", true, {A::Yes, A::Yes, A::Ok}, true, true},
      {"close, Yes, No", true, {A::Yes, A::No}, true, false},
      {"close, Yes, Cancel", true, {A::Yes, A::Cancel}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window w;
    w.Open("plan.z07");
    AddObicia(w);
    for (A a : c.answers) w.dialogs.ExpectBox(a);
    bool ended;
    // A close ends by hiding the window and never calls Terminate.
    if (c.close) {
      ended = w.form.close();
      EXPECT_EQ(w.form.isVisible(), !ended);
      EXPECT_EQ(w.form.terminations, 0);
    } else {
      // Quit ends through Terminate; since endsTheLoop is false the window stays shown.
      w.form.Quit1->trigger();
      ended = w.form.terminations == 1;
      EXPECT_TRUE(w.form.isVisible());  // Quit closes nothing
    }
    EXPECT_TRUE(w.dialogs.Done());
    EXPECT_EQ(ended, c.ends);
    if (c.close) {
      EXPECT_EQ(w.dialogs.Boxes()[0].text, "Exit application?");
    }
    EXPECT_EQ(w.dir.Exists("plan.z08"), c.written);
    if (c.written) {
      Window again;
      again.dir.Write("plan.z08", w.dir.Read("plan.z08"));
      again.dialogs.ExpectOpenFile(again.dir.File("plan.z08"));
      again.form.Open1->trigger();
      EXPECT_EQ(Window::Description("0180"), "tapicer {[obicia]}");
    }
  }
}

TEST(QuitAndCloseOnTheWindow, QuitEndsTheMessageLoopWithoutACloseQuery) {
  Window w;
  w.Open("plan.z07");
  // Lets Terminate end the loop that exec starts; the single shot triggers Quit once that loop
  // runs, and exec returns 0. The file was opened but not changed, so no box is asked.
  w.form.endsTheLoop = true;
  QTimer::singleShot(0, w.form.Quit1, &QAction::trigger);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_EQ(w.form.terminations, 1);
  // No box at all: neither "Exit application?" nor a save question.
  EXPECT_TRUE(w.dialogs.Boxes().empty());
  EXPECT_TRUE(w.form.isVisible());
}

TEST(ErrorsOnTheWindow, AFailedSaveIsShownAndTheWindowGoesOn) {
  Window w;
  w.Open("plan.z07");
  AddObicia(w);
  // The folder is gone: the version cannot be written.
  classification::BaseName = w.dir.File("gone/plan");
  w.dialogs.ExpectBox(MsgAnswer::Yes, kSaveModified);
  // Ok closes the error box for the failed write.
  w.dialogs.ExpectBox(MsgAnswer::Ok);
  w.form.Save1->trigger();
  EXPECT_TRUE(w.dialogs.Done());
  ASSERT_EQ(w.dialogs.Boxes().size(), 2u);
  EXPECT_NE(w.dialogs.Boxes()[1].text.find("gone/plan.z08"), std::string::npos);
  // The version counter has moved to 8 even though nothing was written.
  EXPECT_EQ(classification::Version, 8);  // the next Save writes plan.z09
  // Panel1 staying enabled shows the window was not left in a busy state.
  EXPECT_TRUE(w.form.Panel1->isEnabled());
  // Still working: another key word goes in.
  w.Type(w.form.Edit1, "pluszowe");
  QTest::mouseClick(w.form.BitBtn2, Qt::LeftButton);
  EXPECT_EQ(Window::Description("0180"), "tapicer {[obicia]} {[pluszowe]}");
}

// A file of the next version kept at the replace question, or a folder of that name: the next
// Save, or Quit's save, writes the version after, and the file kept is as it was.
TEST(SaveOnTheWindow, ANameAlreadyTakenNeverBlocksTheNextSave) {
  // All four pairs: a file kept by answering No, or a folder blocking the name, each with Save and
  // with Quit.
  for (const bool folder : {false, true})
    for (const bool quit : {false, true}) {
      SCOPED_TRACE(std::string(folder ? "folder" : "file kept") + (quit ? ", Quit" : ", Save"));
      Window w;
      w.Open("class.z01");
      AddObicia(w);
      const std::string taken = "class.z02", old = "an earlier version\r\n";
      // A folder named class.z02 makes the write fail with an error box instead of a replace
      // question.
      if (folder)
        ASSERT_TRUE(std::filesystem::create_directory(w.dir.File(taken)));
      else
        w.dir.Write(taken, old);
      // Kept to show that a declined or failed save leaves the status line as it was.
      const QString status = w.form.StatusText->text();
      w.dialogs.ExpectBox(MsgAnswer::Yes, kSaveModified);
      if (folder)
        w.dialogs.ExpectBox(MsgAnswer::Ok);  // the failed write
      else
        w.dialogs.ExpectBox(MsgAnswer::No, "The file '" + w.dir.File(taken) +
                                               "' exists already. Replace it with the new version?");
      if (quit)
        w.form.Quit1->trigger();
      else
        w.form.Save1->trigger();
      ASSERT_TRUE(w.dialogs.Done());
      if (folder) {
        EXPECT_NE(w.dialogs.Boxes().back().text.find(w.dir.File(taken)), std::string::npos)
            << w.dialogs.Boxes().back().text;
      }
      EXPECT_EQ(w.form.terminations, 0);
      EXPECT_EQ(w.form.StatusText->text(), status);
      // The second attempt skips class.z02 and writes class.z03.
      w.dialogs.ExpectBox(MsgAnswer::Yes, kSaveModified);
      w.dialogs.ExpectBox(MsgAnswer::Ok, "A current version of classification has been written into "
                                         "the file '" + w.dir.File("class.z03") + "'");
      if (quit)
        w.form.Quit1->trigger();
      else
        w.form.Save1->trigger();
      EXPECT_TRUE(w.dialogs.Done());
      EXPECT_EQ(w.form.terminations, quit ? 1 : 0);
      EXPECT_EQ(w.form.StatusText->text(), "Classification written into the file 'class.z03'");
      // Only these three entries exist: the opened file, the kept name and the new version.
      EXPECT_EQ(w.dir.Names(), (std::vector<std::string>{"class.z01", "class.z02", "class.z03"}));
      if (!folder) {
        EXPECT_EQ(w.dir.Read(taken), old);
      }
      Window again;
      again.dialogs.ExpectOpenFile(w.dir.File("class.z03"));
      again.form.Open1->trigger();
      EXPECT_TRUE(again.form.Save1->isEnabled());
      EXPECT_EQ(Window::Description("0180"), "tapicer {[obicia]}");
    }
}
