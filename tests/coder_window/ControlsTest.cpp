// The window's own controls: the user's choices run their callbacks, the program's changes run
// none, and texts go in and out in the code page unchanged.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListView>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <memory>
#include <string>
#include <vector>

#include "coder/Controls.h"

namespace {

using coder::LineListModel;
using coder::RespondentModel;
using coder::TListBox;
using coder::TRadioGroup;
using coder::TTextBox;

// A list of n rows, shown, with a counter of the user's choices.
struct ShownList {
  explicit ShownList(int n) : model(13) {
    for (int i = 0; i < n; ++i) model.Append("row " + std::to_string(i));
    list.setModel(&model);
    list.resize(200, 13 * 8 + 4);
    list.OnUserChoice = [this] { choices.push_back(list.SelectedRow()); };
    list.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
  }
  QPoint RowCentre(int row) { return list.visualRect(model.index(row, 0)).center(); }

  LineListModel model;
  TListBox list;
  std::vector<int> choices;
};

TEST(ListBox, MouseAndKeysChooseTheProgramAndFocusDoNot) {
  ShownList s(20);
  // The program's choices, a clear and the focus run nothing.
  s.list.SelectRow(3);
  EXPECT_EQ(s.list.SelectedRow(), 3);
  s.list.SelectRow(-1);
  EXPECT_EQ(s.list.SelectedRow(), -1);
  s.list.setFocus();
  s.list.SelectRow(2);
  EXPECT_TRUE(s.choices.empty());

  // A click on another item, and on the item already chosen, each run once.
  QTest::mouseClick(s.list.viewport(), Qt::LeftButton, {}, s.RowCentre(5));
  QTest::mouseClick(s.list.viewport(), Qt::LeftButton, {}, s.RowCentre(5));
  EXPECT_EQ(s.choices, (std::vector<int>{5, 5}));
  // A double click acts as one click.
  s.choices.clear();
  QTest::mouseDClick(s.list.viewport(), Qt::LeftButton, {}, s.RowCentre(6));
  EXPECT_EQ(s.choices, (std::vector<int>{6}));
  // The keys move the choice; a key that moves nothing runs nothing.
  s.choices.clear();
  QTest::keyClick(&s.list, Qt::Key_Down);
  QTest::keyClick(&s.list, Qt::Key_Home);
  QTest::keyClick(&s.list, Qt::Key_Home);
  EXPECT_EQ(s.choices, (std::vector<int>{7, 0}));
  // A click below the last row chooses nothing.
  s.choices.clear();
  ShownList few(2);
  QTest::mouseClick(few.list.viewport(), Qt::LeftButton, {}, QPoint(10, few.list.viewport()->height() - 3));
  EXPECT_TRUE(few.choices.empty());
}

TEST(ListBox, RowsAreThirteenPixelsAndTheTopRowCanBeSet) {
  ShownList s(200);
  EXPECT_EQ(s.list.visualRect(s.model.index(1, 0)).top() - s.list.visualRect(s.model.index(0, 0)).top(), 13);
  s.list.scrollTo(s.model.index(84, 0), QAbstractItemView::PositionAtTop);
  EXPECT_EQ(s.list.indexAt(QPoint(5, 2)).row(), 84);
  // Emptying the list leaves nothing chosen, without a callback.
  s.list.SelectRow(10);
  s.model.Clear();
  EXPECT_EQ(s.list.SelectedRow(), -1);
  EXPECT_TRUE(s.choices.empty());
}

struct ShownBox {
  explicit ShownBox(bool readOnly) {
    box.setReadOnly(readOnly);
    box.resize(300, 60);
    box.OnSelectionChange = [this] { selections.push_back(box.SelectedAnsiText()); };
    box.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
  }
  TTextBox box;
  std::vector<std::string> selections;
};

TEST(TextBox, UserSelectionsAndClicksRunTheCallbackFillingDoesNot) {
  ShownBox s(true);
  s.box.ShowOneLine("murarz tynkarz");
  s.box.SetLines({"a", "b"});
  s.box.AppendLine("c");
  s.box.ShowOneLine("murarz tynkarz");
  EXPECT_TRUE(s.selections.empty());

  // A double click selects a word; a click that selects nothing still counts.
  const QPoint word = s.box.cursorRect(QTextCursor(s.box.document()->findBlockByNumber(0))).center() + QPoint(8, 0);
  QTest::mouseDClick(s.box.viewport(), Qt::LeftButton, {}, word);
  ASSERT_FALSE(s.selections.empty());
  EXPECT_EQ(s.selections.back(), "murarz");
  const size_t before = s.selections.size();
  const QPoint end(s.box.viewport()->width() - 5, 5);
  QTest::mouseClick(s.box.viewport(), Qt::LeftButton, {}, end);
  ASSERT_EQ(s.selections.size(), before + 1);
  EXPECT_EQ(s.selections.back(), "");
  // Also where the cursor already stands.
  QTest::mouseClick(s.box.viewport(), Qt::LeftButton, {}, end);
  ASSERT_EQ(s.selections.size(), before + 2);
  EXPECT_EQ(s.selections.back(), "");
}

TEST(TextBox, SelectedTextKeepsTheCodePageAndJoinsLinesByABlank) {
  ShownBox s(false);
  // A non-breaking space (0xA0) and a national letter stay as they are; lines join by a blank.
  s.box.SetLines({"kie\xB3" "basa\xA0" "z", "drugi wiersz", "", "koniec"});
  QTextCursor all(s.box.document());
  all.select(QTextCursor::Document);
  s.box.setTextCursor(all);
  EXPECT_EQ(s.box.SelectedAnsiText(), "kie\xB3" "basa\xA0" "z drugi wiersz  koniec");
  QTextCursor part(s.box.document());
  part.setPosition(4);
  part.setPosition(16, QTextCursor::KeepAnchor);  // "basa\xA0z" and "drugi"
  s.box.setTextCursor(part);
  EXPECT_EQ(s.box.SelectedAnsiText(), "basa\xA0z drugi");
  part.setPosition(2);
  s.box.setTextCursor(part);
  EXPECT_EQ(s.box.SelectedAnsiText(), "");
}

TEST(TextBox, LinesAreTheParagraphsWhateverWordWrapShows) {
  struct Case {
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {{}},
      {{""}},
      {{"", "second after an empty first"}},
      {{std::string(400, 'x') + " wraps on screen but is one line", "two", ""}},
  };
  for (const Case& c : cases) {
    TTextBox box;
    box.resize(120, 200);
    box.SetLines(c.lines);
    EXPECT_EQ(box.Lines(), c.lines);
    TTextBox appended;
    for (const std::string& line : c.lines) appended.AppendLine(line);
    EXPECT_EQ(appended.Lines(), c.lines);
  }
  // What the user types is a line too.
  ShownBox s(false);
  s.box.setFocus();
  QTest::keyClicks(&s.box, "abc");
  QTest::keyClick(&s.box, Qt::Key_Return);
  QTest::keyClicks(&s.box, "d");
  EXPECT_EQ(s.box.Lines(), (std::vector<std::string>{"abc", "d"}));
}

TEST(RadioGroup, ClicksAndArrowKeysRunOnClickTheProgramDoesNot) {
  TRadioGroup group;
  int clicks = 0;
  group.OnClick = [&] { ++clicks; };
  group.SetItems({"one", "two", "three"});
  EXPECT_EQ(group.ItemIndex(), -1);
  group.SetItemIndex(0);
  group.SetItems({"first", "second", "third"});
  EXPECT_EQ(group.Items(), (QStringList{"first", "second", "third"}));
  group.SetItemIndex(1);
  group.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(group.ItemIndex(), 1);

  QTest::mouseClick(group.Buttons()[2], Qt::LeftButton);
  EXPECT_EQ(group.ItemIndex(), 2);
  EXPECT_EQ(clicks, 1);
  group.Buttons()[2]->setFocus();
  QTest::keyClick(group.Buttons()[2], Qt::Key_Up);
  EXPECT_EQ(group.ItemIndex(), 1);
  EXPECT_EQ(clicks, 2);
  group.SetItemIndex(-1);
  EXPECT_EQ(group.ItemIndex(), -1);
  EXPECT_EQ(clicks, 2);
}

TEST(RespondentList, RowsReadTheEngineListAndStayWithinIt) {
  const std::vector<std::string> ids = {"00001", "00002", "00003", "00004"};
  RespondentModel model([&](int32_t r) { return std::string_view(ids[static_cast<size_t>(r)]); });
  EXPECT_EQ(model.rowCount(), 0);
  const std::vector<int32_t> listed = {0, 2, 3};
  model.Show(&listed);
  ASSERT_EQ(model.rowCount(), 3);
  EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("00003"));
  EXPECT_EQ(model.RespondentAt(2), 3);
  EXPECT_EQ(model.RespondentAt(3), -1);
  EXPECT_EQ(model.RespondentAt(-1), -1);
  model.Show(nullptr);
  EXPECT_EQ(model.rowCount(), 0);
}

}  // namespace
