// The choice list reached by Tab: its first row is current but not chosen, and the arrows must
// choose it first rather than step past it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/qt/ChoiceList.h"
#include "platform/qt/LineListModel.h"

namespace {

using plat::qt::ChoiceList;
using plat::qt::LineListModel;

// An edit above a list of n rows, the edit focused; the list records every user choice.
struct TabbedList {
  explicit TabbedList(int n) : model(13) {
    for (int i = 0; i < n; ++i) model.Append("row " + std::to_string(i));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(list);
    list->setModel(&model);
    list->OnUserChoice = [this] { choices.push_back(list->SelectedRow()); };
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
  }
  void TabToList() {
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_TRUE(list->hasFocus());
  }

  LineListModel model;
  QWidget window;
  QLineEdit* edit = new QLineEdit(&window);
  ChoiceList* list = new ChoiceList(&window);
  std::vector<int> choices;
};

TEST(ChoiceList, FirstArrowAfterTabChoosesTheFirstRowOnceAndTheNextMovesOn) {
  struct Case {
    Qt::Key first;
    Qt::Key second;
    std::vector<int> choices;  // rows chosen, one per handler run
  };
  const Case cases[] = {
      {Qt::Key_Down, Qt::Key_Down, {0, 1}},
      {Qt::Key_Up, Qt::Key_Down, {0, 1}},
      {Qt::Key_Down, Qt::Key_Up, {0}},  // already on the first row: nothing moves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "keys " << c.first << ", " << c.second);
    TabbedList t(5);
    t.TabToList();
    // Focus alone chooses nothing.
    EXPECT_EQ(t.list->SelectedRow(), -1);
    EXPECT_TRUE(t.choices.empty());
    QTest::keyClick(t.list, c.first);
    EXPECT_EQ(t.list->SelectedRow(), 0);
    EXPECT_EQ(t.choices, std::vector<int>{0});
    QTest::keyClick(t.list, c.second);
    EXPECT_EQ(t.choices, c.choices);
    EXPECT_EQ(t.list->SelectedRow(), c.choices.back());
  }
}

TEST(ChoiceList, ProgramFillingAndClearingRunNothingAndAnEmptyListTakesNoArrow) {
  TabbedList t(5);
  t.TabToList();
  QTest::keyClick(t.list, Qt::Key_Down);
  QTest::keyClick(t.list, Qt::Key_Down);
  ASSERT_EQ(t.choices, (std::vector<int>{0, 1}));
  t.choices.clear();

  // Cleared by the program with the list focused: the next Down starts again at the first row.
  t.list->SelectRow(-1);
  EXPECT_TRUE(t.choices.empty());
  QTest::keyClick(t.list, Qt::Key_Down);
  EXPECT_EQ(t.choices, std::vector<int>{0});
  t.choices.clear();

  // Filled anew and then emptied by the program: nothing runs, and Down on no rows chooses none.
  t.model.SetLines({"a", "b", "c"});
  t.list->SelectRow(2);
  t.model.Clear();
  EXPECT_EQ(t.list->SelectedRow(), -1);
  QTest::keyClick(t.list, Qt::Key_Down);
  QTest::keyClick(t.list, Qt::Key_Up);
  EXPECT_TRUE(t.choices.empty());
}

}  // namespace
