#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "Window.h"

using indexer_qt_testing::Window;
using plat::MsgAnswer;
using Descriptions = std::map<std::string, std::string>;

namespace {

enum class Pick { Tab1None, Tab1Row, Tab2None, Tab2Group, Tab2Lowest };

// A button pressed by the mouse, or focused and pressed by Enter or by the keypad's Enter.
enum class Press { Click, Return, KeypadEnter };

void PressButton(QPushButton* button, Press how) {
  if (how == Press::Click) {
    QTest::mouseClick(button, Qt::LeftButton);
    return;
  }
  button->setFocus();
  ASSERT_TRUE(button->hasFocus()) << button->objectName().toStdString();
  QTest::keyClick(button, how == Press::Return ? Qt::Key_Return : Qt::Key_Enter,
                  how == Press::Return ? Qt::NoModifier : Qt::KeypadModifier);
}

// 0180 chosen on the first page, through its word, or on the second; the page's editor.
indexer::DescriptionEditor* Show0180(Window& w, bool firstPage) {
  if (firstPage) {
    w.ChooseWord("tapicer");
    Window::Click(w.form.ListBox2, 0);
  } else {
    w.ChooseCategory("0180");
  }
  return firstPage ? w.form.Memo2 : w.form.Memo3;
}

const char* Name(Press how) {
  return how == Press::Click ? "click" : how == Press::Return ? "Enter" : "keypad Enter";
}

}  // namespace

TEST(KeyWordButtonsOnTheWindow, HandlerByTabBySelectionByTypedWord) {
  struct Case {
    const char* what;
    const char* button;
    Pick pick;
    std::string code;
    QString typed;
    std::string message;
    Descriptions after;
  } cases[] = {
      {"add, group", "BitBtn2", Pick::Tab2Group, "", "stol", "", {{"0111", "[stol]arz meblowy"}}},
      {"add, lowest", "BitBtn2", Pick::Tab2Lowest, "0180", "Stol", "", {{"0180", "tapicer {[Stol]}"}}},
      {"add, tab 1 row", "BitBtn2", Pick::Tab1Row, "", "stol", "", {{"0111", "[stol]arz meblowy"}}},
      {"add, tab 1 none", "BitBtn2", Pick::Tab1None, "", "stol", "No category selected", {}},
      {"add, blanks", "BitBtn2", Pick::Tab2Lowest, "0180", "  ", "None key-word declared", {}},
      {"add, refused", "BitBtn2", Pick::Tab2Lowest, "0180", "a b", "The key-word 'a b' cannot be added", {}},
      {"add all", "BitBtn4", Pick::Tab2None, "", "stol", "",
       {{"0111", "[stol]arz meblowy"}, {"0172", "[stol]arka okienna"}}},
      {"add all, nothing", "BitBtn4", Pick::Tab1None, "", "zzz",
       "No need to add a key-word 'zzz' to any category", {}},
      {"clear, lowest", "BitBtn5", Pick::Tab2Lowest, "0112", "stol", "", {{"0112", "stolarz"}}},
      {"clear, tab 2 none", "BitBtn5", Pick::Tab2None, "", "stol", "A category not selected", {}},
      {"clear, tab 1 row", "BitBtn5", Pick::Tab1Row, "", "stol",
       "A key-word 'stol' not found in a selected category", {}},
      {"clear all", "BitBtn7", Pick::Tab1None, "", "STOL", "", {{"0112", "stolarz"}}},
      {"clear all, empty", "BitBtn7", Pick::Tab2None, "", "", "No key-word specified", {}},
  };
  for (const Press how : {Press::Click, Press::Return, Press::KeypadEnter})
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ", " + Name(how));
    Window w;
    w.Open();
    auto& f = w.form;
    switch (c.pick) {
      case Pick::Tab1None: w.ChooseWord("stolarz"); break;
      case Pick::Tab1Row:
        w.ChooseWord("stolarz");
        Window::Click(f.ListBox2, 0);
        break;
      case Pick::Tab2None: break;
      case Pick::Tab2Group: w.ChooseCategory("0110"); break;
      case Pick::Tab2Lowest: w.ChooseCategory(c.code); break;
    }
    w.Type(f.Edit1, c.typed);
    const int stolRow = Window::RowOf(f.ListBox1, "[stol]");
    const QString status = f.StatusText->text();
    if (!c.message.empty()) w.dialogs.ExpectBox(MsgAnswer::Ok);
    PressButton(f.findChild<QPushButton*>(c.button), how);
    Window::Settle();
    EXPECT_TRUE(w.dialogs.Done());
    if (!c.message.empty()) {
      ASSERT_EQ(w.dialogs.Boxes().size(), 1u);
      EXPECT_TRUE(w.dialogs.Boxes()[0].text.starts_with(c.message)) << w.dialogs.Boxes()[0].text;
    }
    Descriptions expected = indexer_testing::EditingDescriptions();
    for (const auto& [code, d] : c.after) expected[code] = d;
    for (const auto& [code, d] : expected) EXPECT_EQ(Window::Description(code), d) << code;
    EXPECT_TRUE(f.Panel1->isEnabled());
    if (c.after.empty()) {
      EXPECT_EQ(f.StatusText->text(), status);
      continue;
    }
    // The rebuilt index, positioned: selected, 12 rows below its top row, the status line.
    const bool add = std::string(c.button) <= "BitBtn4";
    const int row = add ? Window::RowOf(f.ListBox1, "[stol]") : stolRow;
    EXPECT_EQ(f.ListBox1->SelectedRow(), row);
    // (Near the end of the list the top row is as far down as the list scrolls.)
    EXPECT_EQ(f.ListBox1->TopRow(), std::min(std::max(row - 12, 0), f.ListBox1->verticalScrollBar()->maximum()));
    EXPECT_EQ(f.StatusText->text(), Window::Q(indexer::LineStatus(row, f.ListBox1->model()->rowCount(), '.')));
    // The highlighted category is shown again, with its key words.
    if (c.pick == Pick::Tab2Lowest) {
      EXPECT_EQ(f.Memo3->toPlainText(), Window::Q(Window::Description(c.code)));
    }
    if (c.pick == Pick::Tab1Row) {
      EXPECT_EQ(f.Memo2->toPlainText(), Window::Q(Window::Description("0111")));
      EXPECT_EQ(Window::Text(f.ListBox4, 0), "[stol]");
    }
  }
}

TEST(KeyWordButtonsOnTheWindow, TheWordIndexRowComes12RowsBelowTheTop) {
  Window w;
  w.Open("plan.z07", {{"0180", "tapicer 5000zz"}});
  auto& f = w.form;
  w.ChooseCategory("0180");
  w.Type(f.Edit1, "5000zz");
  QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
  Window::Settle();
  const int row = Window::RowOf(f.ListBox1, "[5000zz]");
  ASSERT_GT(row, 12);
  ASSERT_LT(row + 12, f.ListBox1->model()->rowCount() - 40);
  EXPECT_EQ(f.ListBox1->SelectedRow(), row);
  EXPECT_EQ(f.ListBox1->TopRow(), row - 12);
  // A program selection is shown on the list too.
  EXPECT_TRUE(f.ListBox1->selectionModel()->isRowSelected(row, QModelIndex()));
}

TEST(DescriptionEditorsOnTheWindow, TypingSavingAndTheRealLines) {
  Window w;
  w.Open();
  auto& f = w.form;
  w.ChooseCategory("0111");
  EXPECT_FALSE(f.BitBtn8->isEnabled());  // the program's fill enabled nothing
  // Typing enables Save changes; Tab moves on and types nothing.
  f.Memo3->setFocus();
  f.Memo3->moveCursor(QTextCursor::End);
  QTest::keyClicks(f.Memo3, " [mebl]");
  EXPECT_TRUE(f.BitBtn8->isEnabled());
  QTest::keyClick(f.Memo3, Qt::Key_Tab);
  EXPECT_FALSE(f.Memo3->hasFocus());
  EXPECT_EQ(f.Memo3->toPlainText(), "stolarz meblowy [mebl]");
  // A long line wrapped by the narrow editor stays one line; Enter makes a real one.
  const QString longLine = QString(40, u'w') + " " + QString(60, u'v') + " koniec";
  f.Memo3->setFocus();
  f.Memo3->moveCursor(QTextCursor::End);
  QTest::keyClick(f.Memo3, Qt::Key_Return);
  QTest::keyClicks(f.Memo3, longLine);
  f.Memo3->setFixedWidth(120);
  Window::Settle();
  ASSERT_EQ(f.Memo3->document()->blockCount(), 2);
  ASSERT_GT(f.Memo3->document()->lastBlock().layout()->lineCount(), 2);
  QTest::mouseClick(f.BitBtn8, Qt::LeftButton);
  EXPECT_EQ(Window::Description("0111"), "stolarz meblowy [mebl] " + longLine.toStdString());
  EXPECT_FALSE(f.BitBtn8->isEnabled());
  EXPECT_EQ(Window::Text(f.ListBox5, 0), "[mebl]");
  EXPECT_GE(Window::RowOf(f.ListBox1, "[mebl]"), 0);
  EXPECT_TRUE(classification::Modified);
  // A bad bracket is refused: the old text stays, the editor keeps the new one.
  QTest::keyClicks(f.Memo3, " a[b");
  w.dialogs.ExpectBox(MsgAnswer::Ok, "Square brackets [ ] inside word 'a[b' not properly established");
  QTest::mouseClick(f.BitBtn8, Qt::LeftButton);
  EXPECT_TRUE(w.dialogs.Done());
  EXPECT_EQ(Window::Description("0111"), "stolarz meblowy [mebl] " + longLine.toStdString());
  EXPECT_TRUE(f.Memo3->toPlainText().endsWith(" a[b"));
  EXPECT_FALSE(f.BitBtn8->isEnabled());
  EXPECT_TRUE(f.Panel1->isEnabled());
}

TEST(DescriptionEditorsOnTheWindow, TheFirstPageAndACharacterTheCodePageLacks) {
  Window w;
  w.Open();
  auto& f = w.form;
  w.ChooseWord("tapicer");
  Window::Click(f.ListBox2, 0);
  f.Memo2->setFocus();
  f.Memo2->moveCursor(QTextCursor::End);
  Window::TypeText(f.Memo2, QStringLiteral(u" \u20ac\u4e2d"));  // the euro sign is there, the other not
  EXPECT_TRUE(f.BitBtn1->isEnabled());
  w.dialogs.ExpectBox(MsgAnswer::Ok);
  QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
  EXPECT_TRUE(w.dialogs.Done());
  EXPECT_EQ(Window::Description("0180"), "tapicer");
  f.Memo2->setPlainText(QStringLiteral(u"tapicer \u20ac"));
  QTest::keyClicks(f.Memo2, "x");
  QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
  EXPECT_EQ(Window::Description("0180"), "xtapicer \x80");
}

// Save changes on either page, focused and pressed by Enter or by the keypad's Enter, saves
// the editor's text as a click does.
TEST(DescriptionEditorsOnTheWindow, SaveChangesPressedByEnterSavesTheText) {
  for (const Press how : {Press::Return, Press::KeypadEnter})
    for (const bool firstPage : {true, false}) {
      SCOPED_TRACE(std::string(Name(how)) + (firstPage ? ", first page" : ", second page"));
      Window w;
      w.Open();
      auto& f = w.form;
      indexer::DescriptionEditor* editor = Show0180(w, firstPage);
      QPushButton* save = firstPage ? f.BitBtn1 : f.BitBtn8;
      editor->setFocus();
      editor->moveCursor(QTextCursor::End);
      QTest::keyClicks(editor, " [obicia]");
      ASSERT_TRUE(save->isEnabled());
      PressButton(save, how);
      EXPECT_EQ(Window::Description("0180"), "tapicer [obicia]");
      EXPECT_FALSE(save->isEnabled());
      EXPECT_GE(Window::RowOf(f.ListBox1, "[obicia]"), 0);
      EXPECT_TRUE(classification::Modified);
    }
}

namespace {

// The description editor of one page, showing 0180, its text replaced by a paste of text.
indexer::DescriptionEditor* PasteInto0180(Window& w, bool firstPage, const QString& text) {
  indexer::DescriptionEditor* editor = Show0180(w, firstPage);
  editor->setFocus();
  editor->selectAll();
  QApplication::clipboard()->setText(text);
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClicks(editor, " ");  // a typed key enables Save changes whatever the paste did
  return editor;
}

}  // namespace

// A Ctrl+Z pasted from an old text file is refused at Save changes, naming the category;
// nothing changes and the version stays saveable.
TEST(DescriptionEditorsOnTheWindow, ACtrlZPastedIsRefusedAndTheVersionStaysSaveable) {
  const QString pasted = QStringLiteral(u"Other occupations\u001a of category 2325");
  for (const bool firstPage : {true, false}) {
    SCOPED_TRACE(firstPage ? "first page" : "second page");
    Window w;
    w.Open("plan.z07");
    indexer::DescriptionEditor* editor = PasteInto0180(w, firstPage, pasted);
    ASSERT_TRUE(editor->toPlainText().contains(QChar(0x1a)));
    QPushButton* save = firstPage ? w.form.BitBtn1 : w.form.BitBtn8;
    ASSERT_TRUE(save->isEnabled());
    w.dialogs.ExpectBox(MsgAnswer::Ok);
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(w.dialogs.Done());
    ASSERT_EQ(w.dialogs.Boxes().size(), 1u);
    EXPECT_TRUE(w.dialogs.Boxes()[0].text.starts_with("The description of category 0180 holds a Ctrl+Z character"))
        << w.dialogs.Boxes()[0].text;
    EXPECT_EQ(Window::Description("0180"), "tapicer");
    EXPECT_FALSE(classification::Modified);
    EXPECT_TRUE(editor->toPlainText().contains(QChar(0x1a)));  // kept for correction
    EXPECT_TRUE(w.form.Panel1->isEnabled());
    // Save writes the next version as it stands.
    w.dialogs.ExpectBox(MsgAnswer::Yes, "Save the current classification file as a new version?");
    w.dialogs.ExpectBox(MsgAnswer::Ok, "A current version of classification has been written into "
                                       "the file '" + w.dir.File("plan.z08") + "'");
    w.form.Save1->trigger();
    EXPECT_TRUE(w.dialogs.Done());
    EXPECT_TRUE(w.dir.Exists("plan.z08"));
  }
}

// A brace between a key word's brackets is refused on either page, as the add buttons refuse
// such a word; braces outside the brackets are stored and saved.
TEST(DescriptionEditorsOnTheWindow, ABraceInsideAKeyWordsBracketsIsRefused) {
  struct Case {
    QString text;
    std::string refusedWord;  // empty: stored
  } cases[] = {
      {"sedzia [jud{g}e]", "[jud{g}e]"},
      {"sedzia [{judge}]", "[{judge}]"},
      {"sedzia {[judge]}", ""},
      {"text {hidden} [judge]", ""},
  };
  for (const bool firstPage : {true, false})
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text.toStdString() + (firstPage ? ", first page" : ", second page"));
      Window w;
      w.Open("plan.z07");
      PasteInto0180(w, firstPage, c.text);
      if (!c.refusedWord.empty())
        w.dialogs.ExpectBox(MsgAnswer::Ok, "The description of category 0180 cannot be saved: its key-word '" +
                                               c.refusedWord +
                                               "' holds a brace { }, which a key-word cannot hold");
      QTest::mouseClick(firstPage ? w.form.BitBtn1 : w.form.BitBtn8, Qt::LeftButton);
      ASSERT_TRUE(w.dialogs.Done());
      EXPECT_EQ(classification::Modified, c.refusedWord.empty());
      if (!c.refusedWord.empty()) {
        EXPECT_EQ(Window::Description("0180"), "tapicer");
        EXPECT_LT(Window::RowOf(w.form.ListBox1, "[judge]"), 0);
        continue;
      }
      EXPECT_EQ(Window::Description("0180"), c.text.toStdString() + " ");
      EXPECT_EQ(Window::Text(firstPage ? w.form.ListBox4 : w.form.ListBox5, 0), "[judge]");
      EXPECT_GE(Window::RowOf(w.form.ListBox1, "[judge]"), 0);
      w.dialogs.ExpectBox(MsgAnswer::Yes, "Save a modified version of classification file?");
      w.dialogs.ExpectBox(MsgAnswer::Ok);
      w.form.Save1->trigger();
      EXPECT_TRUE(w.dialogs.Done());
      EXPECT_TRUE(w.dir.Exists("plan.z08"));
    }
}
