#include <QDialog>
#include <QGroupBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "Window.h"
#include "indexer/AboutBox.h"

using indexer_qt_testing::Window;

namespace {

// The demo's first two categories share a key word, and the first has two.
const std::map<std::string, std::string> kTwoKeyWords = {{"0111", "[stol]arz [meblowy]"},
                                                         {"0112", "tapicer [stol]arz"}};

// A window with a file open and every list box holding rows: a word chosen, a category shown
// on each page; the second page is in front.
struct FilledWindow : Window {
  FilledWindow() {
    Open("plan.z07", kTwoKeyWords);
    ChooseWord("[stol]arz");
    Click(form.ListBox2, 0);
    ChooseCategory("0111");
    Settle();
  }
};

void ExpectThirteenPixelRows(indexer::ListBox* list) {
  SCOPED_TRACE(list->objectName().toStdString());
  ASSERT_GE(list->model()->rowCount(), 2);
  ASSERT_TRUE(list->isVisible());
  const QRect first = list->visualRect(list->model()->index(0, 0));
  const QRect second = list->visualRect(list->model()->index(1, 0));
  EXPECT_EQ(first.height(), 13);
  EXPECT_EQ(second.top() - first.top(), 13);
}

QSplitter* SplitterOf(QWidget& form, const char* name) {
  auto* s = form.findChild<QSplitter*>(QString::fromLatin1(name));
  EXPECT_NE(s, nullptr) << name;
  return s;
}

}  // namespace

TEST(WindowLayout, OneFontForTheWholeWindowAndLargeWhiteAddAndClearLabels) {
  FilledWindow w;
  auto& f = w.form;
  w.ClickTab(f.TabSheet1);
  w.ClickTab(f.TabSheet2);
  const auto fontOf = [](QWidget* widget) {
    widget->ensurePolished();
    return widget->font();
  };
  for (const char* name : {"ListBox1", "ListBox2", "ListBox3", "ListBox4", "ListBox5", "Memo1",
                           "Memo2", "Memo3", "Panel6", "Panel8", "Panel11", "Panel16", "Panel18",
                           "Panel19", "Label1", "Label2", "Label3", "Edit1", "BitBtn1", "BitBtn2",
                           "BitBtn8", "GroupBox1", "PageControl1", "StatusBar1"}) {
    SCOPED_TRACE(name);
    auto* widget = f.findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(widget, nullptr);
    const QFont font = fontOf(widget);
    EXPECT_EQ(font.family().toStdString(), "Tahoma");
    EXPECT_EQ(font.pointSize(), 8);
  }
  // Every other widget inside the window, whatever it is, too (popups are windows of their
  // own); only the group labels differ.
  std::vector<QLabel*> groupLabels;
  for (QGroupBox* group : {f.GroupBox3, f.GroupBox2})
    for (QLabel* label : group->findChildren<QLabel*>()) groupLabels.push_back(label);
  ASSERT_EQ(groupLabels.size(), 4u);
  QStringList texts;
  for (QLabel* label : groupLabels) {
    SCOPED_TRACE(label->text().toStdString());
    texts << label->text();
    const QFont font = fontOf(label);
    EXPECT_EQ(font.family().toStdString(), "Tahoma");
    EXPECT_EQ(font.pointSize(), 14);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
  }
  EXPECT_EQ(texts, QStringList({"Add", "to ...", "Clear", "from..."}));
  for (QWidget* widget : f.findChildren<QWidget*>()) {
    if (widget->isWindow() ||
        std::find(groupLabels.begin(), groupLabels.end(), widget) != groupLabels.end())
      continue;
    SCOPED_TRACE(widget->metaObject()->className() + (" " + widget->objectName().toStdString()));
    const QFont font = fontOf(widget);
    EXPECT_EQ(font.family().toStdString(), "Tahoma");
    EXPECT_EQ(font.pointSize(), 8);
  }
}

TEST(WindowLayout, EveryListBoxHasRowsThirteenPixelsHighWhateverTheFont) {
  FilledWindow w;
  auto& f = w.form;
  for (indexer::ListBox* list : {f.ListBox1, f.ListBox3, f.ListBox5}) ExpectThirteenPixelRows(list);
  w.ClickTab(f.TabSheet1);
  Window::Settle();
  for (indexer::ListBox* list : {f.ListBox2, f.ListBox4}) ExpectThirteenPixelRows(list);
  // A larger font keeps the rows where they are.
  f.setFont(QFont(QStringLiteral("Tahoma"), 16));
  Window::Settle();
  for (indexer::ListBox* list : {f.ListBox1, f.ListBox2, f.ListBox4}) ExpectThirteenPixelRows(list);
}

TEST(WindowLayout, SplittersStartAtTheirSizesOnBothPagesAndStayWhereTheUserDragsThem) {
  using indexer::TForm1;
  struct Page {
    QWidget* TForm1::*page;
    const char* upperLower;
    const char* leftRight;
  };
  // The second page is in front after the open, the first only when brought there.
  for (const Page& p : {Page{&TForm1::TabSheet2, "Splitter3", "Splitter1"},
                        Page{&TForm1::TabSheet1, "Splitter2", "Splitter4"}}) {
    SCOPED_TRACE(p.upperLower);
    Window w;
    w.Open("plan.z07", kTwoKeyWords);
    auto& f = w.form;
    ASSERT_EQ(f.centralWidget()->size(), QSize(944, 744 - f.statusBar()->height()));
    w.ClickTab(f.*p.page);
    Window::Settle();
    QSplitter* upperLower = SplitterOf(f, p.upperLower);
    QSplitter* leftRight = SplitterOf(f, p.leftRight);
    ASSERT_TRUE(upperLower && leftRight);
    ASSERT_TRUE(upperLower->isVisible());
    EXPECT_EQ(upperLower->widget(0)->height(), 360);
    EXPECT_EQ(upperLower->handleWidth(), 15);
    EXPECT_EQ(leftRight->widget(0)->width(), 480);
    EXPECT_EQ(leftRight->handleWidth(), 15);

    // A drag of the handle moves it, and it stays there when the other page has been in front.
    QSplitterHandle* handle = upperLower->handle(1);
    const QPoint from = handle->rect().center(), to = from + QPoint(0, 40);
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), handle->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
    Window::Settle();
    EXPECT_EQ(upperLower->widget(0)->height(), 400);
    w.ClickTab(f.*p.page == f.TabSheet1 ? f.TabSheet2 : f.TabSheet1);
    w.ClickTab(f.*p.page);
    Window::Settle();
    EXPECT_EQ(upperLower->widget(0)->height(), 400);
    EXPECT_EQ(leftRight->widget(0)->width(), 480);
  }
}

TEST(AboutBox, CreatedBesideTheWindowAndShownModallyByInfo) {
  Window w;
  auto& f = w.form;
  // The window builds no dialog of its own: Info without a box given shows nothing.
  EXPECT_TRUE(f.findChildren<QDialog*>().isEmpty());
  f.Info1->trigger();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  indexer::TAboutBox about(&f);
  f.SetAboutBox(&about);
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(about.windowTitle(), "qvr2009index");
  QWidget* shown = nullptr;
  QTimer::singleShot(0, &about, [&] {
    shown = QApplication::activeModalWidget();
    QTest::mouseClick(about.OKButton(), Qt::LeftButton);
  });
  f.Info1->trigger();
  EXPECT_EQ(shown, &about);
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(about.result(), QDialog::Accepted);
}
