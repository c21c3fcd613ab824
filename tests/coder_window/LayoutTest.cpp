// Form1 as it starts: its texts from the interface text table, the menu, the status bar, the
// hidden pages, sizes and tool tips; the page items and the about box.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "coder/Controls.h"
#include "coder/Unit01.h"
#include "coder/Unit21.h"
#include "coding/CodingProject.h"
#include "coding/UiTexts.h"
#include "platform/qt/QtText.h"
#include "support/ScriptedDialogs.h"

namespace {

using coder::TForm1;

QString Row(int row) { return plat::qt::ToQString(coding::UiText(row)); }

class Form : public ::testing::Test {
 protected:
  void SetUp() override {
    coding::ResetSessionState();
    form = std::make_unique<TForm1>(dialogs);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  void TearDown() override { EXPECT_TRUE(dialogs.Done()); }

  std::vector<QAction*> VisibleItems() const {
    std::vector<QAction*> items;
    for (QAction* a : form->menuBar()->actions())
      if (a->isVisible()) items.push_back(a);
    return items;
  }

  testing_support::ScriptedDialogs dialogs;
  std::unique_ptr<TForm1> form;
};

TEST_F(Form, StartsWithThreeMenuItemsNoPageAndTheNotice) {
  EXPECT_EQ(VisibleItems(), (std::vector<QAction*>{form->mainMenuDane, form->mainMenuInfo, form->mainMenuZakoncz}));
  EXPECT_EQ(form->menuBar()->actions().size(), 9);
  EXPECT_FALSE(form->PageControl1->isVisible());
  EXPECT_EQ(form->StatusText(0), QString::fromLatin1(coder::FixedNotice));
  EXPECT_EQ(form->StatusText(1), QString());
  EXPECT_EQ(form->windowTitle(), QStringLiteral("qvr2009coder: Coding occupations to Quevrana QVR-2009"));
  // The options at their start, the first item of each radio group chosen.
  EXPECT_EQ(coding::ShowNotApplicable, 0);
  EXPECT_EQ(coding::NavigationMode, 0);
  EXPECT_EQ(form->RadioGroup1Index(), 0);
  EXPECT_EQ(form->RadioGroup2Index(), 0);
  // "2nd" unchecked and both key-word edits enabled.
  EXPECT_FALSE(form->CheckBox1->isChecked());
  EXPECT_TRUE(form->Edit1->isEnabled());
  EXPECT_TRUE(form->Edit3->isEnabled());
}

TEST_F(Form, SizesOfTheLayout) {
  // The client area below the menu bar, the two parts of the coding page and the status bar.
  EXPECT_EQ(form->width(), 944);
  EXPECT_EQ(form->height() - form->menuBar()->height(), 744);
  EXPECT_EQ(form->StatusBar1->height(), 19);
  EXPECT_EQ(form->StatusSections[0]->width(), 100);
  form->ShowPage(coder::Page::Coding);
  QApplication::processEvents();
  EXPECT_EQ(form->Panel1->width(), 500);
  EXPECT_EQ(form->Panel2->height(), 61);
  EXPECT_EQ(form->PageControl2->width(), 436);
  EXPECT_EQ(form->ComboBox1->width(), 113);
  EXPECT_EQ(form->BitBtn5->size(), QSize(139, 64));
  EXPECT_EQ(form->Edit2->width(), 38);
  EXPECT_EQ(form->RichEdit11->width(), 58);
  EXPECT_EQ(form->RichEdit12->width(), 395);
  for (QPushButton* b : {form->BitBtn1, form->BitBtn2, form->BitBtn3, form->BitBtn4}) {
    EXPECT_EQ(b->size(), QSize(30, 30));
    EXPECT_TRUE(b->text().isEmpty());
    EXPECT_FALSE(b->icon().isNull());
  }
  const int heights[] = {35, 35, 60, 47, 21, 21, 21, 21, 21, 21, 21, 21, 21};
  for (int n = 1; n <= coder::InfoBoxCount; ++n) {
    form->ShowInfoBox(n, "x", "label");
    EXPECT_EQ(form->InfoBoxes[n]->size(), QSize(315, heights[n - 1])) << n;
    EXPECT_EQ(form->InfoBoxes[n]->isReadOnly(), n <= 10) << n;
    // The label stands to the left of its box.
    EXPECT_LE(form->InfoLabels[n]->geometry().right(), form->InfoBoxes[n]->geometry().left()) << n;
  }
  form->PageControl2->setCurrentWidget(form->TabSheet6);
  QApplication::processEvents();
  EXPECT_EQ(form->ListBox2->parentWidget()->height(), 440);
  EXPECT_EQ(form->CategoryListHeight(), 440);
  EXPECT_EQ(form->Splitter2->handleWidth(), 16);
}

// Visible controls of the coding page that cover one another, in the page's coordinates; a
// control and what it holds are not a pair, and a tab bar's scroll buttons are the bar's own.
std::vector<std::string> OverlappingControls(QWidget* page) {
  std::vector<QWidget*> shown;
  for (QWidget* w : page->findChildren<QWidget*>())
    if (w->isVisible() && !qobject_cast<QTabBar*>(w->parentWidget())) shown.push_back(w);
  std::vector<std::string> pairs;
  const auto name = [](QWidget* w) {
    return (w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString());
  };
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      QWidget* a = shown[i];
      QWidget* b = shown[j];
      if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
      const QRect ra(a->mapTo(page, QPoint(0, 0)), a->size());
      const QRect rb(b->mapTo(page, QPoint(0, 0)), b->size());
      if (ra.intersects(rb)) pairs.push_back(name(a) + " / " + name(b));
    }
  return pairs;
}

// Visible controls of the page that stand partly outside the control that holds them.
std::vector<std::string> CutControls(QWidget* page) {
  std::vector<std::string> cut;
  for (QWidget* w : page->findChildren<QWidget*>())
    if (w->isVisible() && !w->parentWidget()->rect().contains(w->geometry()))
      cut.push_back(w->objectName().toStdString() + " in " + w->parentWidget()->objectName().toStdString());
  return cut;
}

// Lets a change of the shown boxes or of the window size reach the page: it travels up through
// the nested panels one posted event at a time.
void Settle() {
  for (int i = 0; i < 10; ++i) QApplication::processEvents();
}

TEST_F(Form, CodingPageOnSmallerScreensKeepsItsBoxesAndScrolls) {
  // Every page has been shown once: none of them holds the window at a larger size.
  for (coder::Page shown : {coder::Page::Options, coder::Page::Report, coder::Page::Notepad,
                            coder::Page::ErrorMessages, coder::Page::Coding})
    form->ShowPage(shown);
  const int heights[] = {35, 35, 60, 47, 21, 21, 21, 21, 21, 21, 21, 21, 21};
  // The scrolled page holds both parts; the area that scrolls it fills the coding sheet.
  QWidget* page = form->Panel1->parentWidget();
  ASSERT_EQ(form->PageControl2->parentWidget(), page);
  auto* area = qobject_cast<QScrollArea*>(page->parentWidget()->parentWidget());
  EXPECT_NE(area, nullptr);
  const auto showBoxes = [&](const std::vector<int>& shown) {
    for (int n = 1; n <= coder::InfoBoxCount; ++n) form->HideInfoBox(n);
    for (int n : shown) form->ShowInfoBox(n, "an answer", "Description of information field " + std::to_string(n));
  };
  // Where each box stands at the design size with every box shown.
  const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  showBoxes(all);
  Settle();
  std::vector<int> designTop(coder::InfoBoxCount + 1);
  for (int n = 1; n <= coder::InfoBoxCount; ++n) designTop[n] = form->InfoBoxes[n]->mapTo(page, QPoint(0, 0)).y();

  struct Case {
    QSize client;
    std::vector<int> shown;  // the other boxes are hidden, their fields empty
  };
  const std::vector<int> some = {1, 3, 4, 5};
  const Case cases[] = {
      {{944, 744}, all}, {{944, 744}, some}, {{944, 700}, all}, {{944, 700}, some},
      {{800, 600}, all}, {{800, 600}, some}, {{600, 400}, all}, {{600, 400}, some},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.client.width() << " x " << c.client.height() << ", " << c.shown.size()
                                    << " boxes shown");
    showBoxes(c.shown);
    form->resize(c.client.width(), c.client.height() + form->menuBar()->height());
    Settle();
    // The window takes the size it is given: it fits a screen 768 pixels high.
    EXPECT_EQ(form->width(), c.client.width());
    EXPECT_EQ(form->height() - form->menuBar()->height(), c.client.height());
    for (int n : c.shown) {
      EXPECT_EQ(form->InfoBoxes[n]->size(), QSize(315, heights[n - 1])) << n;
      EXPECT_EQ(form->InfoLabels[n]->height(), heights[n - 1]) << n;
      EXPECT_LE(form->InfoLabels[n]->geometry().right(), form->InfoBoxes[n]->geometry().left()) << n;
      // At the design size a hidden box keeps its place.
      if (c.client == QSize(944, 744)) {
        EXPECT_EQ(form->InfoBoxes[n]->mapTo(page, QPoint(0, 0)).y(), designTop[n]) << n;
      }
    }
    EXPECT_EQ(form->Panel1->width(), 500);
    EXPECT_EQ(OverlappingControls(page), std::vector<std::string>{});
    EXPECT_EQ(CutControls(page), std::vector<std::string>{});
    // The page is never squeezed below what it needs, and scrolls only where it does not fit:
    // the empty places of hidden boxes give way first.
    EXPECT_GE(page->width(), page->minimumSizeHint().width());
    EXPECT_GE(page->height(), page->minimumSizeHint().height());
    if (area) {
      EXPECT_EQ(area->size(), form->TabSheet3->size());
      const bool fits = page->minimumSizeHint().height() <= form->TabSheet3->height();
      EXPECT_EQ(area->verticalScrollBar()->isVisible(), !fits);
      if (c.client.height() >= 700 && c.shown == some) {
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
      }
    }
  }
}

TEST_F(Form, TextsComeFromTheTable) {
  struct Case {
    QString shown;
    int row;
  };
  const Case cases[] = {
      {form->mainMenuKodowanie->text(), 1}, {form->mainMenuNotatnik->text(), 2}, {form->mainMenuRaport->text(), 3},
      {form->mainMenuDane->text(), 4},      {form->mainMenuOpcje->text(), 5},    {form->mainMenuZnajdz->text(), 6},
      {form->mainMenuZapisz->text(), 7},    {form->mainMenuInfo->text(), 8},     {form->mainMenuZakoncz->text(), 9},
      {form->Label27->text(), 11},          {form->GroupBox2->title(), 12},      {form->GroupBox1->title(), 13},
      {form->GroupBox6->title(), 15},       {form->Button1->text(), 16},         {form->Button2->text(), 17},
      {form->Button3->text(), 18},          {form->Button4->text(), 19},         {form->BitBtn5->text(), 20},
      {form->Label30->text(), 21},          {form->Label13->text(), 22},         {form->CheckBox1->text(), 23},
      {form->PageControl2->tabText(0), 25}, {form->Label14->text(), 30},         {form->Label15->text(), 31},
      {form->Label16->text(), 32},          {form->Panel7->Caption(), 33},       {form->Panel16->Caption(), 34},
      {form->GroupBox4->title(), 35},       {form->Label17to20[0]->text(), 36},  {form->Label17to20[3]->text(), 39},
      {form->GroupBox5->title(), 42},       {form->Label21to25[0]->text(), 43},  {form->Label21to25[4]->text(), 47},
      {form->Panel17->Caption(), 53},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown, Row(c.row)) << c.row;
  EXPECT_EQ(form->GroupBox3->title(), QStringLiteral("Assigned category of QVR-2009"));
  EXPECT_EQ(form->PageControl2->tabText(1), QStringLiteral("Full classification QVR-2009"));
  EXPECT_EQ(form->RadioGroup1->Items(), (QStringList{Row(40), Row(41)}));
  EXPECT_EQ(form->RadioGroup2->Items(), (QStringList{Row(48), Row(49), Row(50)}));
  EXPECT_EQ(form->Label27->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
  // Every label shows plain text.
  for (QLabel* label : form->findChildren<QLabel*>()) EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

TEST_F(Form, FixedToolTips) {
  struct Case {
    QWidget* widget;
    const char16_t* tip;
  };
  const Case cases[] = {
      {form->BitBtn1, u"Przechodzi do następnego zawodu"},
      {form->BitBtn2, u"Przechodzi do poprzedniego zawodu"},
      {form->BitBtn3, u"Przechodzi do tego samego zawodu u następnej osoby"},
      {form->BitBtn4, u"Przechodzi do tego samego zawodu u poprzedniej osoby"},
      {form->ComboBox1, u"Wybór respondenta według symbolu identyfikacyjnego"},
      {form->BitBtn5, u"Zakodowanie aktualnie wybranego zawodu"},
      {form->Button2, u"Zakodowanie braku danych"},
      {form->Button1, u"Zakodowanie zamiast zawodu sytuacji \"nie dotyczy\""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.widget->toolTip(), QString::fromUtf16(c.tip)) << c.widget->objectName().toStdString();
  EXPECT_TRUE(form->Button3->toolTip().isEmpty());
  EXPECT_TRUE(form->Edit2->toolTip().isEmpty());
  // Edit2's tool tip, set from a category name, shows the name as it stands.
  form->SetLastCode("1234", "<b>Kierownik</b> & co");
  EXPECT_EQ(form->Edit2->text(), QStringLiteral("1234"));
  EXPECT_TRUE(form->Edit2->toolTip().contains(QStringLiteral("&lt;b&gt;Kierownik&lt;/b&gt; &amp; co")));
}

TEST_F(Form, ShowingAPageShowsItsContent) {
  struct Case {
    coder::Page page;
    QWidget* sheet;
    QWidget* content;
  };
  const Case cases[] = {
      {coder::Page::ErrorMessages, form->TabSheet2, form->Memo2},
      {coder::Page::Options, form->TabSheet7, form->Panel15},
      {coder::Page::Report, form->TabSheet8, form->Panel14},
      {coder::Page::Notepad, form->TabSheet1, form->RichEdit13},
      {coder::Page::Coding, form->TabSheet3, form->Panel1},
  };
  EXPECT_FALSE(form->Panel15->isVisibleTo(form->TabSheet7));
  EXPECT_FALSE(form->Panel14->isVisibleTo(form->TabSheet8));
  for (const Case& c : cases) {
    form->ShowPage(c.page);
    EXPECT_TRUE(form->PageControl1->isVisible());
    EXPECT_EQ(form->PageControl1->currentWidget(), c.sheet);
    EXPECT_TRUE(c.content->isVisible());
  }
}

TEST_F(Form, StatusTextIsPaintedWithoutRunningTheUsersInput) {
  form->ShowPage(coder::Page::Coding);
  int clicks = 0;
  QObject::connect(form->Button4, &QPushButton::clicked, [&] { ++clicks; });
  // A click that waits in the queue while a step shows its progress runs after the step.
  const QPoint centre = form->Button4->rect().center();
  QTest::mousePress(form->Button4, Qt::LeftButton, {}, centre);
  QCoreApplication::postEvent(form->Button4, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(centre),
                                                             form->Button4->mapToGlobal(QPointF(centre)),
                                                             Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  form->ShowProgress("Reading the data ...");
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(form->StatusText(1), QStringLiteral("Reading the data ..."));
  QApplication::processEvents();
  EXPECT_EQ(clicks, 1);
  form->ShowNotice("notice");
  EXPECT_EQ(form->StatusText(0), QStringLiteral("notice"));
}

TEST_F(Form, EnterOnAFocusedButtonPressesIt) {
  form->ShowPage(coder::Page::Coding);
  for (QPushButton* b : {form->BitBtn1, form->BitBtn2, form->BitBtn3, form->BitBtn4, form->BitBtn5, form->Button1,
                         form->Button2, form->Button3, form->Button4}) {
    int clicks = 0;
    const auto c = QObject::connect(b, &QPushButton::clicked, [&] { ++clicks; });
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Return);
    QTest::keyClick(b, Qt::Key_Enter);
    EXPECT_EQ(clicks, 2) << b->objectName().toStdString();
    QObject::disconnect(c);
  }
}

TEST_F(Form, PageItemsShowTheirPageAndReturnHidesItself) {
  struct Case {
    QAction* item;
    QWidget* sheet;
  };
  const Case cases[] = {
      {form->mainMenuNotatnik, form->TabSheet1},
      {form->mainMenuOpcje, form->TabSheet7},
      {form->mainMenuRaport, form->TabSheet8},
  };
  for (const Case& c : cases) {
    c.item->trigger();
    EXPECT_EQ(form->PageControl1->currentWidget(), c.sheet);
    EXPECT_TRUE(form->mainMenuKodowanie->isVisible());
    form->mainMenuKodowanie->trigger();
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet3);
    EXPECT_FALSE(form->mainMenuKodowanie->isVisible());
  }
}

TEST_F(Form, TypingInTheNotepadMarksItChanged) {
  form->ShowPage(coder::Page::Notepad);
  form->SetNotepadLines({"loaded"});
  coding::NotepadChanged = false;
  form->RichEdit13->setFocus();
  QTest::keyClicks(form->RichEdit13, "x");
  EXPECT_TRUE(coding::NotepadChanged);
}

TEST_F(Form, InfoShowsTheAboutBoxModally) {
  coder::TAboutBox about(form.get());
  form->SetAboutBox(&about);
  bool wasModal = false;
  // Looked at from inside the box's own event loop, then closed with Enter on OK.
  QTimer::singleShot(0, [&] {
    wasModal = about.isVisible() && QApplication::activeModalWidget() == &about;
    QTest::keyClick(about.OKButton(), Qt::Key_Return);
  });
  form->mainMenuInfo->trigger();
  EXPECT_TRUE(wasModal);
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST(AboutBox, HoldsTheProgramsPictureAndFourteenLines) {
  coder::TAboutBox box;
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  EXPECT_EQ(box.size(), QSize(611, 387));
  EXPECT_EQ(box.windowTitle(), QStringLiteral("qvr2009coder application program"));
  EXPECT_EQ(box.Lines().size(), 14);
  EXPECT_TRUE(box.PictureError().isEmpty());
  EXPECT_EQ(box.Picture()->size(), QSize(202, 287));
  // Every line fits the box: none is cut by the panel's edge.
  for (QLabel* line : box.Lines()) {
    EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->width()) << line->text().toStdString();
    EXPECT_LE(line->geometry().right(), box.Panel()->contentsRect().right());
  }
}

}  // namespace
