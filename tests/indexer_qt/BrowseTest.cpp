/*
 * Drives the Qt window the way a user does: choosing a word by mouse or Enter, moving through
 * categories with clicks and keys, dragging across a list, and reaching a list by Tab. It also
 * checks that selections made by the program start no handler. Each test opens its own window on a
 * classification with the given descriptions, then checks the pages, lists and editors that
 * result.
 */
#include "Window.h"

using indexer_qt_testing::Window;

TEST(BrowsingOnTheWindow, ChoosingAWordByMouseOrEnter) {
  // Both ways of choosing must leave exactly the same state.
  for (bool byEnter : {false, true}) {
    SCOPED_TRACE(byEnter ? "Enter" : "double click");
    Window w;
    w.Open("plan.z07", {{"0111", "[stol]arz meblowy"}, {"0112", "tapicer [stol]arz"}});
    auto& f = w.form;
    const int row = Window::RowOf(f.ListBox1, "[stol]arz");
    ASSERT_GE(row, 0);
    if (byEnter) {
      Window::Click(f.ListBox1, row);  // a click chooses nothing yet
      // Until Enter is pressed, the second page stays showing.
      EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet2);
      Window::Key(f.ListBox1, Qt::Key_Return);
    } else {
      Window::DoubleClick(f.ListBox1, row);
    }
    // Edit1 gets the stem of the chosen entry, not the marked word.
    EXPECT_EQ(f.Edit1->text(), "stol");
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1);
    // Only 0111 and 0112 hold the word, so each gets one row.
    ASSERT_EQ(f.ListBox2->model()->rowCount(), 2);
    EXPECT_EQ(Window::Text(f.ListBox2, 0), "      0111: Category 0111");
    // A word choice picks no category, so the memo, the key-word list and Save changes stay empty
    // or off.
    EXPECT_EQ(f.ListBox2->SelectedRow(), -1);
    EXPECT_TRUE(f.Memo2->toPlainText().isEmpty());
    EXPECT_EQ(f.ListBox4->model()->rowCount(), 0);
    EXPECT_FALSE(f.BitBtn1->isEnabled());
  }
}

TEST(BrowsingOnTheWindow, CategoriesByMouseAndKeyboard) {
  Window w;
  w.Open("plan.z07", {{"0111", "[stol]arz meblowy"}, {"0112", "tapicer [stol]arz"}});
  auto& f = w.form;
  w.ChooseWord("[stol]arz");
  // A click shows the category on the first page.
  Window::Click(f.ListBox2, 1);
  EXPECT_EQ(f.Memo2->toPlainText(), "tapicer [stol]arz");
  EXPECT_EQ(Window::Text(f.ListBox4, 0), "[stol]");
  // The arrow key moves the choice: the category shown follows it.
  Window::Key(f.ListBox2, Qt::Key_Up);
  EXPECT_EQ(f.ListBox2->SelectedRow(), 0);
  EXPECT_EQ(f.Memo2->toPlainText(), "[stol]arz meblowy");
  // Enter shows it on the second page, selected, 12 rows below the top row.
  Window::Key(f.ListBox2, Qt::Key_Return);
  Window::Settle();
  const int i = classification::Categories.IndexOf("0111");
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet2);
  EXPECT_EQ(f.ListBox3->SelectedRow(), i);
  // The top row is the selected row minus 12, held at 0, and 0111 lies near the start of the list.
  EXPECT_EQ(f.ListBox3->TopRow(), 0);  // among the first 12
  EXPECT_EQ(f.Memo3->toPlainText(), "[stol]arz meblowy");
  Window::Key(f.ListBox3, Qt::Key_Down);
  EXPECT_EQ(f.Memo3->toPlainText(), "tapicer [stol]arz");
  // A category further down: the top row is 12 rows above it.
  Window far;
  far.Open("far.z01", {{"1119", "daleki"}});
  far.ChooseWord("daleki");
  Window::DoubleClick(far.form.ListBox2, 0);
  Window::Settle();
  const int j = classification::Categories.IndexOf("1119");
  ASSERT_GT(j, 12);
  EXPECT_EQ(far.form.ListBox3->SelectedRow(), j);
  // Worked example: a category at row 20 would put the top row at 8.
  EXPECT_EQ(far.form.ListBox3->TopRow(), j - 12);
  EXPECT_EQ(far.form.Memo3->toPlainText(), "daleki");
}

// Rows chosen and a tab activated by the program must leave the typed texts alone, because no
// click or change handler runs.
TEST(BrowsingOnTheWindow, SelectionsByTheProgramRunNoHandler) {
  Window w;
  w.Open();
  auto& f = w.form;
  w.ChooseWord("stolarz");
  f.Memo2->setPlainText("typed");
  f.Memo3->setPlainText("typed");
  f.SelectRow(indexer::List::ListBox2, 0);
  f.SelectRow(indexer::List::ListBox3, 5);
  f.ActivateTab(classification::Tab::TabSheet2);
  Window::Settle();
  EXPECT_EQ(f.ListBox2->SelectedRow(), 0);
  EXPECT_EQ(f.ListBox3->SelectedRow(), 5);
  EXPECT_EQ(f.Memo2->toPlainText(), "typed");
  EXPECT_EQ(f.Memo3->toPlainText(), "typed");
  // Nor does a program fill of an editor enable its Save changes button.
  f.SetEditorText(indexer::Editor::Memo3, "filled");
  EXPECT_FALSE(f.BitBtn8->isEnabled());
}

TEST(BrowsingOnTheWindow, ADragAcrossTheCategoriesShowsTheOneChosen) {
  // The category shown must be the one a Save changes or an add to the highlighted one acts on.
  Window w;
  w.Open("plan.z07", {{"0111", "[stol]arz meblowy"}, {"0112", "tapicer [stol]arz"}});
  auto& f = w.form;
  w.ChooseWord("[stol]arz");
  Window::Click(f.ListBox2, 0);
  ASSERT_EQ(f.Memo2->toPlainText(), "[stol]arz meblowy");
  QWidget* viewport = f.ListBox2->viewport();
  // The press is on row 1 and the release on row 0, so the memo must follow the row where the drag
  // ends.
  const QPoint from = Window::Centre(f.ListBox2, 1), to = Window::Centre(f.ListBox2, 0);
  QTest::mousePress(viewport, Qt::LeftButton, {}, from);
  // The move carries LeftButton as a held button, so the view treats it as a drag and not a hover.
  QMouseEvent move(QEvent::MouseMove, QPointF(to), viewport->mapToGlobal(QPointF(to)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
  ASSERT_EQ(f.ListBox2->SelectedRow(), 0);
  EXPECT_EQ(f.Memo2->toPlainText(), "[stol]arz meblowy");
  EXPECT_EQ(Window::Text(f.ListBox4, 0), "[stol]");
}

// Member pointers run the same check on both pages' lists, pages and editors.
TEST(BrowsingOnTheWindow, TheFirstDownInACategoryListWithNoRowChosenShowsItsFirstCategory) {
  using indexer::TForm1;
  struct Case {
    indexer::ListBox* TForm1::* list;
    QWidget* TForm1::* page;
    indexer::Editor editor;
    indexer::DescriptionEditor* TForm1::* memo;
  };
  const Case cases[] = {
      {&TForm1::ListBox2, &TForm1::TabSheet1, indexer::Editor::Memo2, &TForm1::Memo2},
      {&TForm1::ListBox3, &TForm1::TabSheet2, indexer::Editor::Memo3, &TForm1::Memo3},
  };
  for (const Case& c : cases) {
    Window w;
    w.Open("plan.z07", {{"0111", "[stol]arz meblowy"}, {"0112", "tapicer [stol]arz"}});
    auto& f = w.form;
    indexer::ListBox* list = f.*c.list;
    SCOPED_TRACE(list->objectName().toStdString());
    w.ChooseWord("[stol]arz");
    w.ClickTab(f.*c.page);
    f.SetEditorText(c.editor, "typed");
    ASSERT_EQ(list->SelectedRow(), -1);
    // Reached by Tab: the first row is current, not chosen, and nothing is shown yet.
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // Focus by Tab makes the first row current without choosing it.
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(list->SelectedRow(), -1);
    EXPECT_EQ((f.*c.memo)->toPlainText(), "typed");
    // The first Down chooses row 0 and replaces the typed text with that category's description.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->SelectedRow(), 0);
    // The code is the text before the colon of the trimmed row, for example "0111" from "
    // 0111: Category 0111".
    const std::string code = plat::qt::FromQString(Window::Text(list, 0).trimmed().section(u':', 0, 0));
    EXPECT_EQ((f.*c.memo)->toPlainText(), Window::Q(Window::Description(code)));
  }
}
