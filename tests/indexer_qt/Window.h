// The real index builder window, shown on the offscreen platform, with scripted message boxes
// and file dialog, and the user's mouse and keyboard through Qt Test.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <map>
#include <string>

#include "TestClassification.h"
#include "classification/ClassificationModel.h"
#include "indexer/Controls.h"
#include "indexer/Form1.h"
#include "platform/qt/QtText.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace indexer_qt_testing {

// Form1 that tells when it ends the program, and ends the message loop only when asked to:
// an exit while no loop runs would end the next one at once.
class TestForm1 : public indexer::TForm1 {
 public:
  using TForm1::TForm1;
  void Terminate() override {
    ++terminations;
    if (endsTheLoop) TForm1::Terminate();
  }
  int terminations = 0;
  bool endsTheLoop = false;
};

struct Window {
  testing_support::TempDir dir;
  testing_support::ScriptedDialogs dialogs;
  TestForm1 form{dialogs};

  Window() {
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  // Writes the file and opens it through the menu; the read must be clean.
  void Open(const std::string& name = "plan.z07",
            const std::map<std::string, std::string>& descriptions =
                indexer_testing::EditingDescriptions()) {
    OpenText(name, indexer_testing::TestClassification(descriptions));
  }
  // The same with a file of these bytes.
  void OpenText(const std::string& name, const std::string& text) {
    dir.Write(name, text);
    dialogs.ExpectOpenFile(dir.File(name));
    form.Open1->trigger();
    ASSERT_TRUE(dialogs.Done());
    ASSERT_TRUE(form.Save1->isEnabled()) << name;
    Settle();
  }

  static void Settle() { QApplication::processEvents(); }

  static QString Text(indexer::ListBox* list, int row) {
    return list->model()->index(row, 0).data().toString();
  }
  static int RowOf(indexer::ListBox* list, const QString& text) {
    for (int i = 0; i < list->model()->rowCount(); ++i)
      if (Text(list, i) == text || Text(list, i).startsWith(text + " (")) return i;
    return -1;
  }
  static QPoint Centre(indexer::ListBox* list, int row) {
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    return list->visualRect(index).center();
  }
  static void Click(indexer::ListBox* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, Centre(list, row));
  }
  static void DoubleClick(indexer::ListBox* list, int row) {
    const QPoint at = Centre(list, row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  }
  static void Key(QWidget* w, Qt::Key key) {
    w->setFocus();
    QTest::keyClick(w, key);
  }
  // Typed characters that Qt Test's key names do not reach.
  static void TypeText(QWidget* w, const QString& text) {
    for (QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &release);
    }
  }
  void ClickTab(QWidget* page) {
    QTabBar* bar = form.PageControl1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(form.PageControl1->indexOf(page)).center());
    ASSERT_EQ(form.PageControl1->currentWidget(), page);
  }
  void Type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  // The category of this code on the second page, chosen by a click.
  void ChooseCategory(const std::string& code) {
    ClickTab(form.TabSheet2);
    Click(form.ListBox3, classification::Categories.IndexOf(code));
  }
  // A double click on the word in the word index.
  void ChooseWord(const QString& word) {
    const int row = RowOf(form.ListBox1, word);
    ASSERT_GE(row, 0) << word.toStdString();
    DoubleClick(form.ListBox1, row);
  }
  static std::string Description(const std::string& code) {
    return classification::Categories.Objects(classification::Categories.IndexOf(code))->Description;
  }
  static QString Q(const std::string& s) { return plat::qt::ToQString(s); }
};

}  // namespace indexer_qt_testing
