/*
 * Tests the Qt dialog layer. It covers turning pipe-separated filter strings into Qt name filters
 * whose masks match either letter case, and the message box's buttons, icon, answers and
 * plain-text code-page conversion. It also covers the open-file flow and the file dialog's detail
 * view. Most OpenFile tests use SeamDialogs, which overrides RunFileDialog and ShowBox to record
 * requests and take chosen paths from a queue; one test drives the real QFileDialog. Modal dialogs
 * are driven by WhenModalShows, which must be scheduled before the call that opens the modal. The
 * FileDialogView fixture points user-scope QSettings at a temporary folder for each detail-view
 * test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/QtDialogs.h"
#include "support/TempDir.h"

using plat::MsgAnswer;
using plat::MsgButtons;
using plat::qt::CaseFreePatterns;
using plat::qt::FileDialogFilters;
using plat::qt::NewFileDialog;
using plat::qt::QtDialogs;

// A filter is a row of description|mask pairs. Each letter of a mask becomes a [xX] class, while
// letters already in brackets, digits, wildcards and the description are kept. A trailing
// description with no mask is dropped, and so is a pair whose mask is empty: "empty
// mask||next|*.b" gives only "next (*.[bB])". A mask with several ;-parts puts them
// space-separated in one filter.
TEST(FileDialogFilter, DescriptionsKeepTheirTextAndMasksBecomeCaseFree) {
  struct Case {
    std::string filter;
    QStringList expected;
  };
  const Case cases[] = {
      {"parameter files (*.zpa)|*.ZPA", {"parameter files (*.zpa) (*.[zZ][pP][aA])"}},
      {"Classification files (*.z**)|*.z*", {"Classification files (*.z**) (*.[zZ]*)"}},
      {"data|*.dat;*.TXT|all files|*.*",
       {"data (*.[dD][aA][tT] *.[tT][xX][tT])", "all files (*.*)"}},
      {"version|plan.z0?", {"version ([pP][lL][aA][nN].[zZ]0?)"}},
      {"own brackets|*.[ab]x", {"own brackets (*.[ab][xX])"}},
      {"no mask at the end|*.a|dangling", {"no mask at the end (*.[aA])"}},
      {"empty mask||next|*.b", {"next (*.[bB])"}},
      {"", {}},
  };
  // The filter string is streamed into each failure so the failing case can be told apart.
  for (const Case& c : cases) EXPECT_EQ(FileDialogFilters(c.filter), c.expected) << c.filter;
}

// Each pattern is compiled case-sensitively, so a name matches only through the bracket classes.
// "*.z*" still matches "a.zip" because only the first letter after the dot is fixed.
// "demo.zpa.bak" misses because the wildcard must match the whole name.
TEST(FileDialogFilter, PatternsMatchBothCasesWhereMatchingIsCaseSensitive) {
  struct Case {
    QString mask;
    QStringList match;
    QStringList miss;
  };
  const Case cases[] = {
      {"*.ZPA", {"demo.zpa", "DEMO.ZPA", "x.Zpa"}, {"demo.zpb", "demo.zpa.bak"}},
      {"*.z*", {"plan.z01", "PLAN.Z07", "a.zip"}, {"plan.txt"}},
      {"*.clf;*.CLF", {"demo.clf", "Demo.CLF"}, {"demo.cl"}},
  };
  for (const Case& c : cases) {
    // A mask with ;-separated parts gives one pattern per part, and a name matches when any of
    // them does.
    const QStringList patterns = CaseFreePatterns(c.mask);
    auto matches = [&](const QString& name) {
      for (const QString& p : patterns) {
        const QRegularExpression re = QRegularExpression::fromWildcard(p, Qt::CaseSensitive);
        if (re.match(name).hasMatch()) return true;
      }
      return false;
    };
    for (const QString& name : c.match) EXPECT_TRUE(matches(name)) << c.mask.toStdString() << " " << name.toStdString();
    for (const QString& name : c.miss) EXPECT_FALSE(matches(name)) << c.mask.toStdString() << " " << name.toStdString();
  }
}

namespace {

// Acts on the modal box once it is up, from the event loop the box runs.
template <class Modal>
void WhenModalShows(std::function<void(Modal&)> act, int tries = 500) {
  // A zero-delay timer fires once an event loop runs, which is the modal's own loop after the call
  // under test opens it. If no modal of type Modal is active yet, it re-arms itself up to tries
  // more times, 500 by default, and then fails the test.
  QTimer::singleShot(0, [act, tries] {
    // qobject_cast gives null both when no modal is up and when the active modal is of another
    // type, so either case retries.
    if (auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget())) {
      act(*modal);
    } else if (tries > 0) {
      WhenModalShows<Modal>(act, tries - 1);
    } else {
      ADD_FAILURE() << "the modal dialog did not come up";
    }
  });
}

void WhenBoxShows(std::function<void(QMessageBox&)> act) { WhenModalShows<QMessageBox>(std::move(act)); }

}  // namespace

// Each case opens a box with one button set and ends it by a click, Escape or closing the window.
// Escape and close must give the set's escape answer: Ok for Ok, No for YesNo, Cancel for
// YesNoCancel.
TEST(MessageBox, ButtonsIconAndAnswerByKind) {
  enum class Act { Yes, No, Cancel, Ok, Escape, Close };
  struct Case {
    MsgButtons buttons;
    Act act;
    MsgAnswer expected;
  };
  const Case cases[] = {
      {MsgButtons::Ok, Act::Ok, MsgAnswer::Ok},
      {MsgButtons::Ok, Act::Escape, MsgAnswer::Ok},
      {MsgButtons::YesNo, Act::Yes, MsgAnswer::Yes},
      {MsgButtons::YesNo, Act::No, MsgAnswer::No},
      {MsgButtons::YesNo, Act::Escape, MsgAnswer::No},
      {MsgButtons::YesNo, Act::Close, MsgAnswer::No},
      {MsgButtons::YesNoCancel, Act::Yes, MsgAnswer::Yes},
      {MsgButtons::YesNoCancel, Act::No, MsgAnswer::No},
      {MsgButtons::YesNoCancel, Act::Cancel, MsgAnswer::Cancel},
      {MsgButtons::YesNoCancel, Act::Escape, MsgAnswer::Cancel},
      {MsgButtons::YesNoCancel, Act::Close, MsgAnswer::Cancel},
  };
  for (const Case& c : cases) {
    // The case's index in the array is printed with every failure.
    const int n = static_cast<int>(&c - cases);
    bool seen = false;
    // This is scheduled before MessageBox is called, because that call blocks in the box's loop
    // until something ends the box.
    WhenBoxShows([&](QMessageBox& box) {
      seen = true;
      QList<QMessageBox::StandardButton> standard;
      // Buttons are compared as sorted lists of standard buttons, so their order on screen does
      // not matter.
      for (QAbstractButton* b : box.buttons()) standard << box.standardButton(b);
      std::sort(standard.begin(), standard.end());
      QList<QMessageBox::StandardButton> want;
      if (c.buttons == MsgButtons::Ok) want = {QMessageBox::Ok};
      if (c.buttons == MsgButtons::YesNo) want = {QMessageBox::Yes, QMessageBox::No};
      if (c.buttons == MsgButtons::YesNoCancel) want = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
      std::sort(want.begin(), want.end());
      EXPECT_EQ(standard, want) << n;
      // An Ok-only box uses the information icon, and any box that asks for a choice shows the
      // question icon.
      EXPECT_EQ(box.icon(), c.buttons == MsgButtons::Ok ? QMessageBox::Information : QMessageBox::Question) << n;
      switch (c.act) {
        case Act::Yes: box.button(QMessageBox::Yes)->click(); break;
        case Act::No: box.button(QMessageBox::No)->click(); break;
        case Act::Cancel: box.button(QMessageBox::Cancel)->click(); break;
        case Act::Ok: box.button(QMessageBox::Ok)->click(); break;
        case Act::Escape: QTest::keyClick(&box, Qt::Key_Escape); break;
        case Act::Close: box.close(); break;
      }
    });
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.MessageBox("Question?", "Caption", c.buttons), c.expected) << n;
    // This fails when MessageBox returned without its box ever becoming the active modal.
    EXPECT_TRUE(seen) << n;
  }
}

TEST(MessageBox, TextIsPlainCodePageTextAndTitleFallsBackToTheProgramName) {
  // The display name is swapped for a known one and restored after the loop, so an empty caption's
  // fallback title can be compared.
  const QString oldName = QGuiApplication::applicationDisplayName();
  QGuiApplication::setApplicationDisplayName(QStringLiteral("qvr2009test"));
  struct Case {
    std::string caption;
    QString title;
  };
  // One caption is empty and must fall back to the display name; the other is code-page bytes that
  // must be converted to the Unicode title.
  const Case cases[] = {{"", "qvr2009test"}, {"B\xB3\xB9" "d", QStringLiteral(u"Błąd")}};
  for (const Case& c : cases) {
    WhenBoxShows([&](QMessageBox& box) {
      EXPECT_EQ(box.windowTitle(), c.title);
      // The markup must be shown literally, so both the box and its inner label, found by Qt's
      // object name, must be in plain-text mode.
      EXPECT_EQ(box.textFormat(), Qt::PlainText);
      EXPECT_EQ(box.text(), QStringLiteral(u"<b>Łódź</b> & <i>x</i>"));
      auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
      box.button(QMessageBox::Ok)->click();
    });
    QtDialogs dialogs;
    // The text mixes HTML-like tags with code-page bytes; the box must convert the bytes but leave
    // the tags uninterpreted.
    dialogs.MessageBox("<b>\xA3\xF3" "d\x9F</b> & <i>x</i>", c.caption, MsgButtons::Ok);
  }
  QGuiApplication::setApplicationDisplayName(oldName);
}

namespace {

// The file dialog and the box replaced: what was asked is recorded, the path is given.
class SeamDialogs : public QtDialogs {
 public:
  // Answers are taken front first. An empty entry counts as a cancel, and so does an exhausted
  // queue.
  std::vector<QString> paths;  // one per dialog; empty cancels
  // Each request as it reached the dialog, in call order, so its title, filters, folder and
  // proposal can be checked.
  std::vector<FileRequest> requests;
  // The texts of the boxes shown; every box answers Ok.
  std::vector<QString> boxes;

 protected:
  bool RunFileDialog(const FileRequest& request, QString& chosen) override {
    // The request is recorded before the queue is checked, so a call is logged even when there is
    // no answer left.
    requests.push_back(request);
    if (paths.empty()) return false;
    chosen = paths.front();
    paths.erase(paths.begin());
    // An empty entry is consumed but still reported as a cancel.
    return !chosen.isEmpty();
  }
  MsgAnswer ShowBox(const QString& text, const QString&, MsgButtons) override {
    boxes.push_back(text);
    return MsgAnswer::Ok;
  }
};

}  // namespace

// A chosen path with characters outside the code page is not converted with losses. OpenFile
// returns false, leaves chosen as it was, and shows one box naming both the path and the code
// page.
TEST(OpenFile, APathTheCodePageCannotHoldIsRefusedNeverChanged) {
  SeamDialogs d;
  d.paths = {QStringLiteral(u"/data/\u4E2D\u6587/plan.zpa")};
  std::string chosen = "plan.zpa";
  EXPECT_FALSE(d.OpenFile("Open", "parameter files (*.zpa)|*.ZPA", "", chosen));
  EXPECT_EQ(chosen, "plan.zpa");
  ASSERT_EQ(d.boxes.size(), 1u);
  EXPECT_TRUE(d.boxes[0].contains(QStringLiteral(u"/data/\u4E2D\u6587/plan.zpa")));
  EXPECT_TRUE(d.boxes[0].contains(QStringLiteral("Windows-1250")));
}

// All three calls share one SeamDialogs, so the folder remembered from the first call shapes the
// second.
TEST(OpenFile, ReturnsTheCodePagePathAndAsksWithTitleFilterFolderAndName) {
  SeamDialogs d;
  d.paths = {QStringLiteral(u"/dane/ankieta/Łódź.zpa"), QString(), QStringLiteral("/x/y.clf")};
  std::string chosen;
  ASSERT_TRUE(d.OpenFile("Open project", "parameter files (*.zpa)|*.ZPA", "/dane/", chosen));
  // The chosen Unicode path is handed back converted to code-page bytes.
  EXPECT_EQ(chosen, "/dane/ankieta/\xA3\xF3" "d\x9F.zpa");
  EXPECT_TRUE(d.boxes.empty());
  // Cancelled: the proposal is kept; the folder is where the last choice was.
  std::string proposal = "demo.clf";
  // With no folder given, the request uses the folder of the last accepted choice, "/dane/ankieta"
  // without a trailing slash, as request 1 shows.
  EXPECT_FALSE(d.OpenFile("Classification", "classification (*.clf)|*.CLF", "", proposal));
  EXPECT_EQ(proposal, "demo.clf");
  // A given folder wins over the remembered one, and an empty filter string gives an empty filter
  // list.
  ASSERT_TRUE(d.OpenFile("Classification", "", "/given/", proposal));
  EXPECT_EQ(proposal, "/x/y.clf");

  ASSERT_EQ(d.requests.size(), 3u);
  EXPECT_EQ(d.requests[0].title, QStringLiteral("Open project"));
  EXPECT_EQ(d.requests[0].filters, QStringList{"parameter files (*.zpa) (*.[zZ][pP][aA])"});
  EXPECT_EQ(d.requests[0].folder, QStringLiteral("/dane/"));
  // The first call's chosen string was empty, so nothing is proposed.
  EXPECT_TRUE(d.requests[0].proposed.isEmpty());
  EXPECT_EQ(d.requests[1].folder, QStringLiteral("/dane/ankieta"));
  EXPECT_EQ(d.requests[1].proposed, QStringLiteral("demo.clf"));
  EXPECT_EQ(d.requests[2].folder, QStringLiteral("/given/"));
  EXPECT_TRUE(d.requests[2].filters.isEmpty());
}

// The dialog must be Qt's widget rather than the native one, so it can be found as the active
// modal and inspected. Its folder is compared by canonical path, which resolves symlinks in the
// temporary folder's path.
TEST(OpenFile, TheRealDialogIsQtsOwnAndOpensWhereAsked) {
  testing_support::TempDir dir;
  dir.Write("demo.zpa", "");
  bool seen = false;
  WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
    seen = true;
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Open project"));
    EXPECT_EQ(dialog.nameFilters(), QStringList{"parameter files (*.zpa) (*.[zZ][pP][aA])"});
    EXPECT_EQ(QDir(dialog.directory()).canonicalPath(),
              QDir(QString::fromStdString(dir.Path())).canonicalPath());
    // accept runs through the meta-object; with demo.zpa proposed in the given folder, the dialog
    // returns that file.
    QMetaObject::invokeMethod(&dialog, "accept");
  });
  QtDialogs dialogs;
  std::string chosen = "demo.zpa";
  ASSERT_TRUE(dialogs.OpenFile("Open project", "parameter files (*.zpa)|*.ZPA", dir.Path(), chosen));
  EXPECT_TRUE(seen);
  EXPECT_EQ(QDir(QString::fromStdString(chosen)).canonicalPath(),
            QDir(QString::fromStdString(dir.File("demo.zpa"))).canonicalPath());
}

namespace {

// Builds a request with a fixed title and no proposed name, for tests that create the dialog
// through NewFileDialog.
QtDialogs::FileRequest RequestFor(const std::string& folder, const std::string& filter) {
  QtDialogs::FileRequest request;
  request.title = QStringLiteral("Open");
  request.filters = FileDialogFilters(filter);
  request.folder = QString::fromStdString(folder);
  return request;
}

// Canonical paths compare equal across symlinks and trailing slashes; a path that does not exist
// gives an empty string.
QString Canonical(const QString& path) { return QDir(path).canonicalPath(); }

// Qt's detail view inside its file dialog.
struct DetailView {
  explicit DetailView(QFileDialog& dialog)
      : view(dialog.findChild<QTreeView*>(QStringLiteral("treeView"))),
        model(view != nullptr ? qobject_cast<QFileSystemModel*>(view->model()) : nullptr) {}

  // The folder shown is the model path of the view's root index, in canonical form.
  QString Folder() const { return Canonical(model->filePath(view->rootIndex())); }
  int Rows() const { return model->rowCount(view->rootIndex()); }
  QStringList Names() const {
    QStringList names;
    // Only column 0, the file name, is read. The names are sorted so the result does not depend on
    // the view's sort order.
    for (int row = 0; row < Rows(); ++row) names << model->index(row, 0, view->rootIndex()).data().toString();
    names.sort();
    return names;
  }
  // What a column's rows and its header need, the view's own measure.
  int Needs(int column) const {
    // QTreeView declares its override non-public, so it is reached through the public base
    // declaration; virtual dispatch still runs the tree view's version.
    const QAbstractItemView& base = *view;
    return std::max(base.sizeHintForColumn(column), view->header()->sectionSizeHint(column));
  }
  // True when every column is at least as wide as its rows and header need and all columns
  // together fit the viewport, so nothing is elided and no horizontal scrolling is needed.
  bool ShowsInFull() const {
    for (int column = 0; column < view->header()->count(); ++column) {
      if (view->columnWidth(column) < Needs(column)) return false;
    }
    return view->header()->length() <= view->viewport()->width();
  }

  QTreeView* view;
  QFileSystemModel* model;
};

// Qt's file dialog keeps its columns' layout and its history in the user's settings: each test
// here starts from none and leaves the user's alone.
class FileDialogView : public testing::Test {
 protected:
  void SetUp() override {
    // setPath moves where native-format user-scope settings are read and written, so each test
    // starts with no stored layout or history.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings_.Path()));
  }
  void TearDown() override {
    // User-scope settings are pointed back at the generic config location.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  }

 private:
  // As a member, this folder outlives both SetUp and TearDown, so the redirected settings exist
  // for the whole test.
  testing_support::TempDir settings_;
};

}  // namespace

// The dialog must open within 1024x768. It must fit every column and show no horizontal scrollbar
// in the first folder, in a subfolder entered by double-click, and again after Back. Widening the
// dialog must then grow only the name column.
TEST_F(FileDialogView, OpensWideEnoughAndFitsItsColumnsToEachFolderItShows) {
  // The top folder's names and types are wider than the subfolder's; the subfolder's sizes are
  // wider.
  testing_support::TempDir dir;
  dir.Write("200903051403.zre", std::string(32256, 'x'));  // 31.5 KiB
  dir.Write("200903051403_occupations.zda", std::string(2411725, '\0'));  // 2.3 MiB
  dir.Write("demo.zpa", std::string(500, 'x'));
  std::filesystem::create_directory(dir.File("2009"));
  dir.Write("2009/1023.zda", std::string(1023, '\0'));
  dir.Write("2009/plan.z01", std::string(1, '\0'));
  const std::string sub = dir.File("2009");

  // The unique_ptr owns the unparented dialog, which is shown non-modally so the test can drive it
  // with its own waits.
  const std::unique_ptr<QFileDialog> dialog = NewFileDialog(nullptr, RequestFor(dir.Path(), "all files|*.*"));
  const DetailView detail(*dialog);
  ASSERT_NE(detail.model, nullptr);
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  EXPECT_LE(dialog->frameGeometry().width(), 1024);
  EXPECT_LE(dialog->frameGeometry().height(), 768);

  // This waits until the view shows folder with rows entries in full. It then repeats each
  // condition as its own check, so a timeout reports which condition failed.
  auto shows = [&](const std::string& folder, int rows) {
    const QString where = Canonical(QString::fromStdString(folder));
    // The folder is read in the background and the columns fitted once it is read.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return detail.Folder() == where && detail.Rows() == rows && detail.ShowsInFull(); }, 10000))
        << folder << " is not shown in full";
    ASSERT_EQ(detail.Folder().toStdString(), where.toStdString());
    ASSERT_EQ(detail.Rows(), rows);
    // Columns 0 to 3 are the file system model's name, size, type and date-modified columns.
    for (int column = 0; column < 4; ++column) {
      EXPECT_GE(detail.view->columnWidth(column), detail.Needs(column))
          << folder << " column " << detail.model->headerData(column, Qt::Horizontal).toString().toStdString();
    }
    EXPECT_LE(detail.view->header()->length(), detail.view->viewport()->width()) << folder;
    EXPECT_FALSE(detail.view->horizontalScrollBar()->isVisible()) << folder;
  };
  // Four rows: the three files and the 2009 subfolder.
  ASSERT_NO_FATAL_FAILURE(shows(dir.Path(), 4));

  // Entered by the user, and back to the folder read before.
  const QModelIndex subRow = detail.model->index(QString::fromStdString(sub));
  ASSERT_TRUE(subRow.isValid());
  // The first click selects the row, and the double-click at the same point enters the folder.
  const QPoint at = detail.view->visualRect(subRow).center();
  QTest::mouseClick(detail.view->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(detail.view->viewport(), Qt::LeftButton, {}, at);
  ASSERT_NO_FATAL_FAILURE(shows(sub, 2));
  auto* back = dialog->findChild<QToolButton*>(QStringLiteral("backButton"));
  ASSERT_NE(back, nullptr);
  // Back returns to a folder that was read before, and its columns must be fitted again.
  back->click();
  ASSERT_NO_FATAL_FAILURE(shows(dir.Path(), 4));

  // A wider dialog gives its room to the names.
  QList<int> details;
  // The size, type and date widths are taken before the resize.
  for (int column = 1; column < 4; ++column) details << detail.view->columnWidth(column);
  const int viewport = detail.view->viewport()->width();
  dialog->resize(dialog->width() + 100, dialog->height());
  // The resize takes effect through the event loop, so the test waits for the viewport to grow.
  ASSERT_TRUE(QTest::qWaitFor([&] { return detail.view->viewport()->width() > viewport; }, 10000));
  for (int column = 1; column < 4; ++column) EXPECT_EQ(detail.view->columnWidth(column), details[column - 1]);
  // All the extra width goes to the name column: the other columns keep their widths and the
  // header fills the viewport exactly.
  EXPECT_EQ(detail.view->header()->length(), detail.view->viewport()->width());
}

// Only names matching *.ZPA in either case are listed. A name with a further suffix, with no dot,
// or with another extension is hidden.
TEST_F(FileDialogView, ListsTheFilesOfItsMaskInEitherLetterCase) {
  testing_support::TempDir dir;
  for (const char* name : {"demo.zpa", "DEMO2.ZPA", "plan.Zpa", "notes.txt", "demo.zpa.bak", "zpa"}) {
    dir.Write(name, "x");
  }
  const std::unique_ptr<QFileDialog> dialog =
      NewFileDialog(nullptr, RequestFor(dir.Path(), "parameter files (*.zpa)|*.ZPA"));
  const DetailView detail(*dialog);
  ASSERT_NE(detail.model, nullptr);
  // The spy is attached before show so the directoryLoaded signal for the folder cannot be missed.
  QSignalSpy loaded(detail.model, &QFileSystemModel::directoryLoaded);
  dialog->show();
  const QString where = Canonical(QString::fromStdString(dir.Path()));
  // Other folders may finish loading first, so the wait is for a signal carrying the dialog's own
  // folder, compared canonically.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return std::any_of(loaded.begin(), loaded.end(),
                       [&](const QList<QVariant>& args) { return Canonical(args.at(0).toString()) == where; });
  }, 10000));
  ASSERT_EQ(detail.Folder().toStdString(), where.toStdString());
  // QStringList::sort is case-sensitive, so "DEMO2.ZPA" sorts before "demo.zpa".
  EXPECT_EQ(detail.Names().join(u' ').toStdString(), "DEMO2.ZPA demo.zpa plan.Zpa");
}
