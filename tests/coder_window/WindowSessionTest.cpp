// The real window driven as the user drives it (mouse, keys, menu), with scripted message
// boxes and file dialogs, on a copy of the demo project: opening (also a faulty one), key words
// typed and selected, the coding actions, navigation, the chooser, the options, Find
// non-coded, saving and the exit questions with every file they write, which PSPP then reads.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "coder/Controls.h"
#include "coder/EngineState.h"
#include "coder/Unit01.h"
#include "coding/Categories.h"
#include "coding/CodingProject.h"
#include "coding/DataFiles.h"
#include "coding/output_Pspp.h"
#include "platform/AnsiString.h"
#include "platform/TextFile.h"
#include "platform/qt/QtText.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using coder::TForm1;
using plat::MsgAnswer;
using Lines = std::vector<std::string>;

const std::string Demo = std::string(QVR_SOURCE_DIR) + "/examples/coder/";
const std::string Q1 = "Exit coding session?", Q2 = "Save cases already coded into a working file?",
                  Q3 = "Save data and documentation into a final output file?", Q4 = "Save the notepad content?",
                  Q5 = "Save the session report?";

// The scripted dialogs, with a hook that runs while a file dialog is open.
class HookedDialogs : public plat::IDialogs {
 public:
  explicit HookedDialogs(testing_support::ScriptedDialogs& script) : script_(script) {}
  plat::MsgAnswer MessageBox(const std::string& text, const std::string& caption, plat::MsgButtons buttons) override {
    return script_.MessageBox(text, caption, buttons);
  }
  bool OpenFile(const std::string& title, const std::string& filter, const std::string& folder,
                std::string& chosen) override {
    if (whileOpen) whileOpen(title);
    return script_.OpenFile(title, filter, folder, chosen);
  }
  std::function<void(const std::string& title)> whileOpen;

 private:
  testing_support::ScriptedDialogs& script_;
};

QString Q(const std::string& ansi) { return plat::qt::ToQString(ansi); }

class WindowSession : public ::testing::Test {
 protected:
  void SetUp() override {
    coder_test::ResetEngineState();
    for (const char* name : {"demo.zpa", "demo.clf", "demo.dat"}) dir.Write(name, plat::ReadFileBytes(Demo + name));
    form = std::make_unique<TForm1>(hooked);
    form->TerminateApplication = [this] { ++terminated; };
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  void TearDown() override {
    EXPECT_TRUE(dialogs.Done()) << "scripted answers left unused";
    form.reset();
    coder_test::ResetEngineState();
  }

  void Open(const Lines& files = {"demo.zpa", "demo.clf", "demo.dat"}) {
    for (const std::string& f : files) dialogs.ExpectOpenFile(dir.File(f));
    form->mainMenuDane->trigger();
  }
  void Expect(MsgAnswer answer, const std::string& text = std::string()) { dialogs.ExpectBox(answer, text); }
  // The texts of the boxes shown since the last call.
  Lines NewBoxes() {
    Lines texts;
    for (size_t i = seenBoxes; i < dialogs.Boxes().size(); ++i) texts.push_back(dialogs.Boxes()[i].text);
    seenBoxes = dialogs.Boxes().size();
    return texts;
  }

  void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // On the item's circle: a radio button takes clicks on its circle and its text only.
  void ClickItem(coder::TRadioGroup* group, int item) {
    QAbstractButton* button = group->Buttons()[item];
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }
  static std::string Text(const coder::TTextBox* box) { return plat::Trim(plat::qt::FromQString(box->toPlainText())); }
  void Type(QWidget* widget, const QString& text) {
    widget->setFocus();
    QTest::keyClicks(widget, text);
  }
  void ChooseRow(coder::TListBox* list, int row) {
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
  }
  // A double click on the word at character pos of the box's first line.
  void DoubleClickWord(coder::TTextBox* box, int pos) {
    QTextCursor at(box->document());
    at.setPosition(pos);
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, box->cursorRect(at).center() + QPoint(2, 0));
  }
  // Tab pressed on the focused control until target has the focus; the window active first.
  void TabTo(QWidget* target) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (int presses = 0; presses < 100 && !target->hasFocus(); ++presses) {
      QWidget* focused = QApplication::focusWidget();
      ASSERT_NE(focused, nullptr);
      QTest::keyClick(focused, Qt::Key_Tab);
    }
    ASSERT_TRUE(target->hasFocus()) << target->objectName().toStdString() << " never reached by Tab";
  }
  void ShowTab(int tab) {
    QTabBar* bar = form->PageControl2->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
  }

  // The current case as "respondent ID/variable number".
  static std::string Case() {
    return std::string(coding::Respondents[static_cast<size_t>(coding::CurrentRecord)].Id) + "/" +
           std::to_string(coding::CurrentOccupation + 1);
  }
  static std::string CodeOf(int record, int variable) {
    return std::string(
        coding::Respondents[static_cast<size_t>(record)].Occupations[static_cast<size_t>(variable)].Code());
  }
  QStringList ListRows(coder::TListBox* list) const {
    QStringList rows;
    for (int r = 0; r < list->model()->rowCount(); ++r) rows << list->model()->index(r, 0).data().toString();
    return rows;
  }
  static int CategoryIndex(const std::string& code) {
    for (int i = 0; i < coding::Categories.Count(); ++i)
      if (coding::Categories.Objects(i)->Code == code) return i;
    return -1;
  }
  std::string ProgressText() const { return form->StatusText(1).toStdString(); }

  testing_support::TempDir dir;
  testing_support::ScriptedDialogs dialogs;
  HookedDialogs hooked{dialogs};
  std::unique_ptr<TForm1> form;
  int terminated = 0;
  size_t seenBoxes = 0;
};

TEST_F(WindowSession, OpeningShowsTheFirstCaseAndOpensTheMenu) {
  Open();
  EXPECT_TRUE(NewBoxes().empty());
  EXPECT_TRUE(form->PageControl1->isVisible());
  EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet3);
  std::vector<QAction*> shown;
  for (QAction* a : form->menuBar()->actions())
    if (a->isVisible()) shown.push_back(a);
  EXPECT_EQ(shown, (std::vector<QAction*>{form->mainMenuNotatnik, form->mainMenuRaport, form->mainMenuOpcje,
                                          form->mainMenuZnajdz, form->mainMenuZapisz, form->mainMenuInfo,
                                          form->mainMenuZakoncz}));
  // The first answer to code, its fields and their descriptions; the fields it lacks hidden.
  EXPECT_EQ(Case(), "10001/1");
  EXPECT_EQ(form->ComboBox1->count(), 39);
  EXPECT_EQ(form->ComboBox1->currentText(), QStringLiteral("10001"));
  EXPECT_EQ(form->Label12->text(), QStringLiteral("Current main job"));
  EXPECT_EQ(Text(form->InfoBoxes[1]), "Cook");
  EXPECT_EQ(form->InfoLabels[1]->text(), QStringLiteral("Job title"));
  EXPECT_EQ(Text(form->InfoBoxes[4]), "Employee");
  for (int n = 1; n <= coder::InfoBoxCount; ++n) {
    EXPECT_EQ(form->InfoBoxes[n]->isVisible(), n <= 5) << n;
    EXPECT_EQ(form->InfoLabels[n]->isVisible(), n <= 5) << n;
  }
  EXPECT_EQ(ProgressText(), "0 occupations have been coded. 87 are yet to be coded.");
  EXPECT_EQ(form->CategoryModel->rowCount(), coding::Categories.Count());
  EXPECT_EQ(form->PreSelectedModel->rowCount(), 0);
  const Lines report = form->ReportPageLines();
  EXPECT_NE(std::find(report.begin(), report.end(),
                      "Coding parameters successfully read-in from file: " + dir.File("demo.zpa")),
            report.end());

  // The next case shown from the first variable to the third: fields of its own.
  Click(form->BitBtn1);
  Click(form->BitBtn1);
  EXPECT_EQ(Case(), "10001/3");
  EXPECT_EQ(Text(form->InfoBoxes[1]), "Farmer");
  EXPECT_EQ(form->InfoLabels[1]->text(), Q("Father\x92s job title"));
  EXPECT_FALSE(form->InfoBoxes[3]->isVisible());
}

TEST_F(WindowSession, AFaultyClassificationGoesToTheErrorPageAndIsAskedForAgain) {
  std::string faulty = plat::ReadFileBytes(Demo + "demo.clf");
  faulty += "\r\n#c=12X4\r\n\r\n#n=Broken code\r\n";
  dir.Write("faulty.clf", faulty);
  Open({"demo.zpa", "faulty.clf"});
  EXPECT_TRUE(form->PageControl1->isVisible());
  EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet2);
  const Lines errors = form->Memo2->Lines();
  ASSERT_FALSE(errors.empty());
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                          [](const std::string& l) { return l.find("12X4") != std::string::npos; }));
  EXPECT_TRUE(form->mainMenuDane->isVisible());

  // The next click starts at the classification; the entries stay above nothing new.
  Open({"demo.clf", "demo.dat"});
  ASSERT_EQ(dialogs.FileDialogs().size(), 4u);
  EXPECT_EQ(dialogs.FileDialogs()[2].title, "Open a classification file");
  EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet3);
  EXPECT_EQ(form->Memo2->Lines(), errors);
  EXPECT_FALSE(form->mainMenuDane->isVisible());
}

// Each failed read brings up the error page with its own entries at the top, those of earlier
// attempts above them, however many there are.
TEST_F(WindowSession, TheErrorPageShowsTheNewestReadersEntriesAtTheTop) {
  std::string bad = "#R 1-6 ID\r\n";
  for (int i = 0; i < 60; ++i) bad += "#Q\r\n";
  dir.Write("bad.zpa", bad);
  dir.Write("faulty.clf", plat::ReadFileBytes(Demo + "demo.clf") + "\r\n#c=12X4\r\n\r\n#n=Broken code\r\n");
  auto topLine = [&] {
    QCoreApplication::processEvents();
    return form->Memo2->cursorForPosition(QPoint(2, 2)).blockNumber();
  };
  Open({"bad.zpa"});
  ASSERT_EQ(form->PageControl1->currentWidget(), form->TabSheet2);
  const int first = static_cast<int>(form->Memo2->Lines().size());
  ASSERT_GT(first, 60);
  EXPECT_EQ(topLine(), 0);

  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    const int before = static_cast<int>(form->Memo2->Lines().size());
    Open(attempt == 0 ? Lines{"demo.zpa", "faulty.clf"} : Lines{"faulty.clf"});
    ASSERT_EQ(form->PageControl1->currentWidget(), form->TabSheet2);
    const Lines lines = form->Memo2->Lines();
    ASSERT_GT(static_cast<int>(lines.size()), before);
    EXPECT_EQ(topLine(), before) << lines.at(static_cast<size_t>(before));
  }
}

TEST_F(WindowSession, KeyWordsTypedOrSelectedListTheCategoriesAndCodeAssignsTheChosenOne) {
  Open();
  // Typed letter by letter: the list follows once the word is a key.
  Type(form->Edit1, QStringLiteral("cook"));
  EXPECT_EQ(ListRows(form->ListBox1), QStringList{QStringLiteral("5271 Cook")});
  ChooseRow(form->ListBox1, 0);
  EXPECT_EQ(coding::SelectedCategory, CategoryIndex("5271"));
  EXPECT_EQ(Text(form->Memo1), "Prepares and cooks meals in a kitchen cook chef kucharz");
  Click(form->BitBtn5);
  EXPECT_EQ(CodeOf(0, 0), "5271");
  EXPECT_EQ(form->Edit2->text(), QStringLiteral("5271"));
  EXPECT_TRUE(form->Edit2->toolTip().contains(QStringLiteral("Cook")));
  EXPECT_EQ(ProgressText(), "1 occupation has been coded. 86 are yet to be coded.");
  // Moved on to the next answer to code, with the key words and the list emptied.
  EXPECT_EQ(Case(), "10001/2");
  EXPECT_EQ(form->Edit1->text(), QString());
  EXPECT_EQ(form->PreSelectedModel->rowCount(), 0);

  // A word selected with the mouse in an information box.
  Click(form->BitBtn1);
  Click(form->BitBtn1);
  EXPECT_EQ(Case(), "10002/1");
  ASSERT_EQ(Text(form->InfoBoxes[1]), "Truck driver");
  DoubleClickWord(form->InfoBoxes[1], 8);
  EXPECT_EQ(form->Edit1->text(), QStringLiteral("driver"));
  EXPECT_EQ(ListRows(form->ListBox1),
            (QStringList{QStringLiteral("8112 Truck driver"), QStringLiteral("8113 Bus driver"),
                         QStringLiteral("8114 Taxi driver")}));
  // A click that selects nothing empties the first word and leaves the list.
  QTest::mouseClick(form->InfoBoxes[2]->viewport(), Qt::LeftButton, {}, QPoint(3, 5));
  EXPECT_EQ(form->Edit1->text(), QString());
  EXPECT_EQ(form->PreSelectedModel->rowCount(), 3);

  // Both words: "2nd" checked keeps the first, the second narrows the list.
  Type(form->Edit1, QStringLiteral("driver"));
  Click(form->CheckBox1);
  EXPECT_FALSE(form->Edit1->isEnabled());
  EXPECT_TRUE(form->Edit3->isEnabled());
  Type(form->Edit3, QStringLiteral("bus"));
  EXPECT_EQ(ListRows(form->ListBox1), QStringList{QStringLiteral("8113 Bus driver")});
  // With "2nd" checked a click that selects nothing empties the second word and searches
  // with the first alone.
  QTest::mouseClick(form->InfoBoxes[2]->viewport(), Qt::LeftButton, {}, QPoint(3, 5));
  EXPECT_EQ(form->Edit3->text(), QString());
  EXPECT_EQ(form->PreSelectedModel->rowCount(), 3);
  Click(form->CheckBox1);
  EXPECT_TRUE(form->Edit1->isEnabled());
  EXPECT_FALSE(form->Edit3->isEnabled());
  ChooseRow(form->ListBox1, 0);
  // Enter on the focused CODE button presses it.
  form->BitBtn5->setFocus();
  QTest::keyClick(form->BitBtn5, Qt::Key_Return);
  EXPECT_EQ(CodeOf(1, 0), "8112");
  EXPECT_EQ(Case(), "10002/3");
  EXPECT_FALSE(form->CheckBox1->isChecked());
}

TEST_F(WindowSession, ByKeyboardAloneTabToTheListDownAndCodeTheFirstCandidate) {
  Open();
  Type(form->Edit1, QStringLiteral("driver"));
  ASSERT_EQ(form->PreSelectedModel->rowCount(), 3);
  TabTo(form->ListBox1);
  EXPECT_EQ(coding::SelectedCategory, -1);
  QTest::keyClick(form->ListBox1, Qt::Key_Down);
  EXPECT_EQ(form->PreSelectedItem(), 0);
  EXPECT_EQ(coding::SelectedCategory, CategoryIndex("8112"));
  EXPECT_FALSE(Text(form->Memo1).empty());
  // CODE has no shortcut: Tab on to it and press Space.
  TabTo(form->BitBtn5);
  EXPECT_EQ(coding::SelectedCategory, CategoryIndex("8112"));
  QTest::keyClick(form->BitBtn5, Qt::Key_Space);
  EXPECT_TRUE(NewBoxes().empty());
  EXPECT_EQ(CodeOf(0, 0), "8112");
  EXPECT_EQ(form->Edit2->text(), QStringLiteral("8112"));
  EXPECT_EQ(Case(), "10001/2");

  // The full classification likewise: its first Down chooses its first category.
  ShowTab(1);
  TabTo(form->ListBox2);
  QTest::keyClick(form->ListBox2, Qt::Key_Down);
  EXPECT_EQ(form->CategoryItem(), 0);
  EXPECT_EQ(coding::SelectedCategory, 0);
}

TEST_F(WindowSession, StandardCodesRepeatAndCancelOnTheSameCase) {
  Open();
  // Stay in the same coding field.
  form->mainMenuOpcje->trigger();
  ClickItem(form->RadioGroup2, 2);
  EXPECT_EQ(coding::NavigationMode, 2);
  form->mainMenuKodowanie->trigger();

  Click(form->Button3);  // REPEAT before any CODE: nothing
  EXPECT_EQ(CodeOf(0, 0), "");
  Click(form->Button2);  // MISSING
  EXPECT_EQ(CodeOf(0, 0), coding::MissingCode);
  EXPECT_EQ(Text(form->RichEdit11), coding::MissingCode);
  EXPECT_EQ(Text(form->RichEdit12), coding::MissingLabel);
  EXPECT_EQ(ProgressText(), "1 occupation has been coded. 86 are yet to be coded.");
  Click(form->Button1);  // NOT APPLICABLE
  EXPECT_EQ(CodeOf(0, 0), coding::NotApplicableCode);
  EXPECT_EQ(Text(form->RichEdit11), coding::NotApplicableCode);
  Click(form->Button4);  // CANCEL
  EXPECT_EQ(CodeOf(0, 0), "");
  EXPECT_EQ(Text(form->RichEdit11), "");
  EXPECT_EQ(Text(form->RichEdit12), "");
  // Marked not applicable, the answer stayed a coded one; cancelled, it is one to code again.
  EXPECT_EQ(ProgressText(), "0 occupations have been coded. 87 are yet to be coded.");
  EXPECT_EQ(Case(), "10001/1");

  // CODE without a category says so; with one, REPEAT gives it to the next case.
  Expect(MsgAnswer::Ok, "No category selected");
  Click(form->BitBtn5);
  Type(form->Edit1, QStringLiteral("cook"));
  ChooseRow(form->ListBox1, 0);
  Click(form->BitBtn5);
  EXPECT_EQ(CodeOf(0, 0), "5271");
  Click(form->BitBtn1);
  Click(form->Button3);
  EXPECT_EQ(CodeOf(0, 1), "5271");
  EXPECT_EQ(Text(form->RichEdit11), "5271");
  EXPECT_EQ(ProgressText(), "2 occupations have been coded. 85 are yet to be coded.");
}

TEST_F(WindowSession, NavigationButtonsStopAtBothEnds) {
  Open();
  Expect(MsgAnswer::Ok, "This is the first occupation in data file");
  Click(form->BitBtn2);
  Expect(MsgAnswer::Ok, "This is the first data record in data file");
  Click(form->BitBtn4);
  EXPECT_EQ(Case(), "10001/1");
  Click(form->BitBtn1);
  EXPECT_EQ(Case(), "10001/2");
  // The next record with this variable passes over 10002, which has none.
  Click(form->BitBtn3);
  EXPECT_EQ(Case(), "10003/2");
  EXPECT_EQ(form->ComboBox1->currentText(), QStringLiteral("10003"));
  Click(form->BitBtn4);
  EXPECT_EQ(Case(), "10001/2");
  Click(form->BitBtn2);
  EXPECT_EQ(Case(), "10001/1");
  // Keys: Enter on a focused navigation button.
  form->BitBtn1->setFocus();
  QTest::keyClick(form->BitBtn1, Qt::Key_Return);
  EXPECT_EQ(Case(), "10001/2");
  // The last respondent.
  form->ComboBox1Edit->selectAll();
  Type(form->ComboBox1Edit, QStringLiteral("10040"));
  QTest::keyClick(form->ComboBox1Edit, Qt::Key_Return);
  EXPECT_EQ(std::string(coding::Respondents[static_cast<size_t>(coding::CurrentRecord)].Id), "10040");
  Expect(MsgAnswer::Ok, "This is the last data record in data file");
  Click(form->BitBtn3);
}

TEST_F(WindowSession, TheChooserByTheListByKeysAndByATypedId) {
  Open();
  // An entry chosen in the drop-down list.
  form->ComboBox1->showPopup();
  QAbstractItemView* view = form->ComboBox1->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  const QModelIndex sixth = view->model()->index(5, 0);
  view->scrollTo(sixth);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(sixth).center());
  EXPECT_EQ(Case(), "10006/1");
  // The next entry by the arrow key.
  form->ComboBox1Edit->setFocus();
  QTest::keyClick(form->ComboBox1Edit, Qt::Key_Down);
  EXPECT_EQ(Case(), "10007/1");

  // Typing alone changes nothing, nor does leaving the field; Enter looks the ID up.
  form->ComboBox1Edit->selectAll();
  Type(form->ComboBox1Edit, QStringLiteral("10020"));
  form->BitBtn1->setFocus();
  EXPECT_EQ(Case(), "10007/1");
  EXPECT_EQ(form->ComboBox1->count(), 39);
  form->ComboBox1Edit->selectAll();
  Type(form->ComboBox1Edit, QStringLiteral(" 10020 "));
  QTest::keyClick(form->ComboBox1Edit, Qt::Key_Return);
  EXPECT_EQ(Case(), "10020/1");
  EXPECT_EQ(form->ComboBox1->currentText(), QStringLiteral("10020"));
  EXPECT_EQ(form->ComboBox1->count(), 39);
  // An ID that is not listed (10034 has nothing to code) restores the current one.
  for (const char* typed : {"99999", "10034", ""}) {
    form->ComboBox1Edit->selectAll();
    Type(form->ComboBox1Edit, QString::fromLatin1(typed));
    QTest::keyClick(form->ComboBox1Edit, Qt::Key_Return);
    EXPECT_EQ(Case(), "10020/1") << typed;
    EXPECT_EQ(form->ComboBox1->currentText(), QStringLiteral("10020")) << typed;
  }

  // Every respondent listed once the first option says so; the box then shows no ID.
  form->mainMenuOpcje->trigger();
  ClickItem(form->RadioGroup1, 1);
  EXPECT_EQ(form->ComboBox1->count(), 40);
  EXPECT_EQ(form->ComboBox1->currentIndex(), -1);
  EXPECT_EQ(form->ComboBox1->currentText(), QString());
  ClickItem(form->RadioGroup1, 1);
  EXPECT_EQ(form->ComboBox1->count(), 40);
  form->mainMenuKodowanie->trigger();
  form->ComboBox1Edit->selectAll();
  Type(form->ComboBox1Edit, QStringLiteral("10034"));
  QTest::keyClick(form->ComboBox1Edit, Qt::Key_Return);
  EXPECT_EQ(Case(), "10034/1");
}

TEST_F(WindowSession, TheChooserNeverShowsAnIdTypedWithoutEnter) {
  Open();
  // The focus moves, and the field is left, only in the active window.
  QApplication::setActiveWindow(form.get());
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  auto typeId = [this](const QString& id) {
    form->ComboBox1Edit->selectAll();
    Type(form->ComboBox1Edit, id);
    ASSERT_EQ(form->ComboBox1Edit->text(), id);
  };
  auto shown = [this] { return form->ComboBox1Edit->text().toStdString(); };
  // Stay on the case after an action: only what acts first can put the ID back.
  form->mainMenuOpcje->trigger();
  ClickItem(form->RadioGroup2, 2);
  form->mainMenuKodowanie->trigger();
  typeId(QStringLiteral("10040"));
  QTest::keyClick(form->ComboBox1Edit, Qt::Key_Return);
  ASSERT_EQ(Case(), "10040/1");

  // Typed, then the focus taken by a key-word box.
  typeId(QStringLiteral("10002"));
  QTest::mouseClick(form->Edit1, Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), form->Edit1);
  EXPECT_EQ(shown(), "10040");
  EXPECT_EQ(Case(), "10040/1");

  // Typed, then CODE clicked, a menu item and its shortcut used without the focus leaving the
  // box: the ID is back before they act, and they act on the respondent shown.
  Type(form->Edit1, QStringLiteral("cook"));
  ChooseRow(form->ListBox1, 0);
  typeId(QStringLiteral("10020"));
  form->BitBtn5->click();
  EXPECT_EQ(shown(), "10040");
  EXPECT_EQ(Case(), "10040/1");
  EXPECT_EQ(CodeOf(39, 0), "5271");
  EXPECT_EQ(CodeOf(19, 0), "");
  typeId(QStringLiteral("10020"));
  form->mainMenuZapisz->trigger();
  EXPECT_EQ(shown(), "10040");
  typeId(QStringLiteral("10020"));
  QTest::keyClick(form->ComboBox1Edit, Qt::Key_S, Qt::AltModifier);  // "&Save results"
  EXPECT_EQ(shown(), "10040");
  EXPECT_EQ(QApplication::focusWidget(), form->ComboBox1);
  EXPECT_TRUE(NewBoxes().empty());

  // Enter still looks the typed ID up; an unknown one puts the current one back.
  typeId(QStringLiteral("10020"));
  QTest::keyClick(form->ComboBox1Edit, Qt::Key_Return);
  EXPECT_EQ(Case(), "10020/1");
  EXPECT_EQ(shown(), "10020");
  typeId(QStringLiteral("99999"));
  QTest::keyClick(form->ComboBox1Edit, Qt::Key_Return);
  EXPECT_EQ(Case(), "10020/1");
  EXPECT_EQ(shown(), "10020");

  // The list built anew: the box shows no ID until the case changes, whatever acts meanwhile.
  // Then a current respondent that is not listed (10034 has nothing to code): typed text gives
  // way to an empty field.
  form->mainMenuOpcje->trigger();
  ClickItem(form->RadioGroup1, 1);
  form->mainMenuKodowanie->trigger();
  EXPECT_EQ(shown(), "");
  typeId(QStringLiteral("10034"));
  QTest::keyClick(form->ComboBox1Edit, Qt::Key_Return);
  ASSERT_EQ(Case(), "10034/1");
  form->mainMenuOpcje->trigger();
  ClickItem(form->RadioGroup1, 0);
  form->mainMenuKodowanie->trigger();
  EXPECT_EQ(shown(), "");
  form->ComboBox1Edit->setFocus();
  form->mainMenuZapisz->trigger();
  QTest::mouseClick(form->Edit1, Qt::LeftButton);
  EXPECT_EQ(shown(), "");
  typeId(QStringLiteral("10020"));
  QTest::mouseClick(form->Edit1, Qt::LeftButton);
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(form->ComboBox1->currentIndex(), -1);
  EXPECT_EQ(Case(), "10034/1");
}

TEST_F(WindowSession, FindNonCodedAndTheMoveOfTheSecondOption) {
  Open();
  // The same occupation in the next record after each action.
  form->mainMenuOpcje->trigger();
  ClickItem(form->RadioGroup2, 1);
  Click(form->Button2);  // MISSING on 10001/1, shown from the options page's coding page
  EXPECT_EQ(Case(), "10002/1");
  Click(form->Button2);
  EXPECT_EQ(Case(), "10003/1");
  EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet7);
  // Find non-coded starts again from the first respondent and shows the coding page.
  form->mainMenuZnajdz->trigger();
  EXPECT_EQ(Case(), "10001/2");
  EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet3);
  EXPECT_TRUE(form->mainMenuKodowanie->isVisible());
}

TEST_F(WindowSession, TheUsersChangeOfTabBringsTheListsInLine) {
  Open();
  Type(form->Edit1, QStringLiteral("cook"));
  ChooseRow(form->ListBox1, 0);
  const int cook = CategoryIndex("5271");
  ShowTab(1);
  EXPECT_EQ(form->PageControl2->currentWidget(), form->TabSheet6);
  EXPECT_EQ(form->CategoryItem(), cook);
  // The chosen category in the middle of the visible rows, taken from the list's height.
  const int top = std::max(0, cook - (form->ListBox2->height() / 13) / 2);
  EXPECT_EQ(form->ListBox2->indexAt(QPoint(4, 2)).row(), top);
  EXPECT_EQ(Text(form->Memo3), Text(form->Memo1));
  // Another category chosen in the full list joins the pre-selection when the tab changes.
  ChooseRow(form->ListBox2, cook + 1);
  const std::string next = coding::Categories.Objects(cook + 1)->Code;
  EXPECT_EQ(coding::SelectedCategory, cook + 1);
  ShowTab(0);
  const QStringList rows = ListRows(form->ListBox1);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_TRUE(rows[1].startsWith(Q(next + " ")));
  EXPECT_EQ(form->PreSelectedItem(), 1);
  ShowTab(1);
  ShowTab(0);
  EXPECT_EQ(form->PreSelectedModel->rowCount(), 2);
  // A search brings the pre-selected page to the front by itself.
  ShowTab(1);
  form->Edit1->selectAll();
  Type(form->Edit1, QStringLiteral("driver"));
  EXPECT_EQ(form->PageControl2->currentWidget(), form->TabSheet5);
  EXPECT_EQ(coding::SelectedCategory, -1);
}

TEST_F(WindowSession, SaveAndTheExitQuestionsWriteEveryFileAndPsppReadsTheCommandFile) {
  Open();
  Type(form->Edit1, QStringLiteral("cook"));
  ChooseRow(form->ListBox1, 0);
  Click(form->BitBtn5);  // 10001/1 := 5271
  Click(form->Button2);  // 10001/2 := missing
  Click(form->Button1);  // 10001/3 := not applicable
  form->mainMenuZapisz->trigger();
  ASSERT_TRUE(dir.Exists("demo.zda"));
  const Lines saved = plat::ReadAllLines(dir.File("demo.zda"));
  ASSERT_EQ(saved.size(), 40u);
  EXPECT_EQ(saved[0], "10001" + std::string("5271") + coding::MissingCode + coding::NotApplicableCode);
  Click(form->Button2);  // 10002/1 := missing, after the save

  form->mainMenuNotatnik->trigger();
  Type(form->RichEdit13, QStringLiteral("Ask about 10003"));
  QTest::keyClick(form->RichEdit13, Qt::Key_Return);
  QTest::keyClicks(form->RichEdit13, QStringLiteral("Two lines"));

  for (const std::string& q : {Q1, Q2, Q3, Q4, Q5}) Expect(MsgAnswer::Yes, q);
  form->mainMenuZakoncz->trigger();
  EXPECT_EQ(terminated, 1);
  EXPECT_EQ(NewBoxes(), (Lines{Q1, Q2, Q3, Q4, Q5}));

  EXPECT_EQ(plat::ReadAllLines(dir.File("demo.zda"))[1].substr(0, 9), "10002" + coding::MissingCode);
  EXPECT_EQ(plat::ReadAllLines(dir.File("demo.zno")), (Lines{"Ask about 10003", "Two lines"}));
  EXPECT_TRUE(dir.Exists("demo.asc"));
  EXPECT_EQ(plat::ReadAllLines(dir.File("demo.asc")).size(), 40u);
  Lines reports;
  for (const std::string& name : dir.Names())
    if (name.size() == 16 && name.substr(12) == ".zre") reports.push_back(name);
  ASSERT_EQ(reports.size(), 1u);
  const Lines report = plat::ReadAllLines(dir.File(reports[0]));
  EXPECT_EQ(report, form->ReportPageLines());
  EXPECT_EQ(report.front(), ">>> REPORT FROM A SESSION OF CODING OCCUPATIONS <<<");
  // Three coded answers; the one made not applicable is none.
  EXPECT_EQ(report.back(), "3 occupations were coded during the session.");
  EXPECT_NE(std::find(report.begin(), report.end(), "Final output data file was written as: " + dir.File("demo.asc")),
            report.end());

  if (output_test::PsppSkipped()) GTEST_SKIP() << "QVR_NO_PSPP is set";
  ASSERT_FALSE(output_test::FindPspp().empty()) << "pspp is not installed (set QVR_NO_PSPP to skip)";
  const output_test::PsppReport pspp = output_test::RunPspp(dir.File("demo.sps"), dir.Path());
  EXPECT_EQ(pspp.exitCode, 0) << pspp.log;
  EXPECT_TRUE(pspp.problems.empty()) << pspp.log;
  EXPECT_EQ(pspp.Cases().size(), 40u);
}

TEST_F(WindowSession, ClosingAsksAndAFailedSaveKeepsTheWindowAndTheCodes) {
  Open();
  Click(form->Button2);
  // No at the first question keeps the window.
  Expect(MsgAnswer::No, Q1);
  form->close();
  EXPECT_TRUE(form->isVisible());

  // The working file cannot be written: the save says why, the window stays and keeps working.
  std::filesystem::create_directory(dir.File("demo.zda"));
  Expect(MsgAnswer::Ok);
  form->mainMenuZapisz->trigger();
  EXPECT_NE(NewBoxes().back().find("The working file was not saved"), std::string::npos);
  Expect(MsgAnswer::Yes, Q1);
  Expect(MsgAnswer::Yes, Q2);
  Expect(MsgAnswer::Ok);
  form->close();
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(NewBoxes().size(), 3u);
  EXPECT_TRUE(coding::ResultsChanged);
  Click(form->Button2);
  EXPECT_EQ(CodeOf(0, 1), coding::MissingCode);

  // Once the file can be written the exit goes through, and the window closes.
  std::filesystem::remove(dir.File("demo.zda"));
  for (const std::string& q : {Q1, Q2}) Expect(MsgAnswer::Yes, q);
  Expect(MsgAnswer::No, Q3);
  Expect(MsgAnswer::No, Q5);
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(plat::ReadAllLines(dir.File("demo.zda"))[0].substr(0, 13), "10001" + coding::MissingCode + coding::MissingCode);
  EXPECT_EQ(terminated, 0);
}

TEST_F(WindowSession, QuitEndsTheMessageLoopWithoutAnotherCloseQuestion) {
  Open();
  Click(form->Button2);
  form->TerminateApplication = nullptr;  // the application's own end of the loop
  Expect(MsgAnswer::Yes, Q1);
  Expect(MsgAnswer::No, Q2);
  Expect(MsgAnswer::No, Q5);
  QTimer::singleShot(0, form.get(), [&] { form->mainMenuZakoncz->trigger(); });
  EXPECT_EQ(QApplication::exec(), 0);
  // The window got no close request, so the exit questions ran once.
  EXPECT_EQ(NewBoxes(), (Lines{Q1, Q2, Q5}));
  EXPECT_TRUE(form->isVisible());
}

TEST_F(WindowSession, QuitBeforeTheProjectIsOpenAsksNothing) {
  form->mainMenuZakoncz->trigger();
  EXPECT_EQ(terminated, 1);
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(dialogs.Boxes().empty());
  EXPECT_TRUE(dir.Names() == (Lines{"demo.clf", "demo.dat", "demo.zpa"}));
}

TEST_F(WindowSession, ACloseRequestDuringAStepIsHandledWhenTheStepEnds) {
  bool visibleInStep = false;
  hooked.whileOpen = [&](const std::string& title) {
    if (title != "Open an input data file") return;
    form->close();
    visibleInStep = form->isVisible();
  };
  Open();
  EXPECT_TRUE(visibleInStep);
  EXPECT_TRUE(dialogs.Boxes().empty());
  // The request comes now, to an open project: the exit questions.
  Expect(MsgAnswer::Yes, Q1);
  Expect(MsgAnswer::No, Q5);
  QApplication::processEvents();
  EXPECT_EQ(NewBoxes(), (Lines{Q1, Q5}));
  EXPECT_FALSE(form->isVisible());
}

// The window deleted while the chooser holds an ID typed without Enter, the focus in the
// chooser or elsewhere: the controls taken down with it run no handler (the sanitizer build
// reports a call on a window that is gone).
TEST_F(WindowSession, DeletedWithAnIdTypedInTheChooserRunsNoHandler) {
  for (const bool focusInChooser : {true, false}) {
    SCOPED_TRACE(focusInChooser ? "focus in the chooser" : "focus elsewhere");
    if (!form) {
      coder_test::ResetEngineState();
      form = std::make_unique<TForm1>(hooked);
      form->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    Open();
    QApplication::setActiveWindow(form.get());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const std::string before = Case();
    if (focusInChooser) {
      form->ComboBox1Edit->selectAll();
      Type(form->ComboBox1Edit, QStringLiteral("10020"));
    } else {
      form->Edit1->setFocus();
      form->ComboBox1Edit->selectAll();
      QTest::keyClicks(form->ComboBox1Edit, QStringLiteral("10020"));
      ASSERT_EQ(QApplication::focusWidget(), form->Edit1);
    }
    ASSERT_TRUE(form->ComboBox1Edit->HoldsTypedText());
    form.reset();
    QApplication::processEvents();
    EXPECT_EQ(Case(), before);
    EXPECT_EQ(NewBoxes(), Lines{});
  }
}

}  // namespace
