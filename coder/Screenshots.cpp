// Renders the coder's window to PNG files: qvr2009coder_screenshots DIR
// Run in the folder of the demo project. Opens a faulty parameters file first (the error page),
// then the demo project, searches a key word, chooses a category and shows every page; the
// answers to the dialogs are given here. Nothing is written beside the project.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <string>

#include "coder/Controls.h"
#include "coder/GivenAnswers.h"
#include "coder/Unit01.h"
#include "coder/Unit21.h"
#include "platform/qt/WidgetShot.h"

namespace {

bool g_ok = true;

void Shot(QWidget& widget, const QDir& out, const char* name) {
  QApplication::processEvents();
  QString error;
  const QString path = out.filePath(QString::fromLatin1(name));
  if (!plat::qt::SaveWidgetPng(widget, path, &error)) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(error));
    g_ok = false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("qvr2009coder"));
  if (argc != 2) {
    std::fprintf(stderr, "usage: qvr2009coder_screenshots DIR (in the demo project's folder)\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  const std::string demo = QDir::currentPath().toStdString() + "/demo";
  if (!QFile::exists(QString::fromStdString(demo + ".zpa"))) {
    std::fprintf(stderr, "qvr2009coder_screenshots: no demo.zpa in the current folder\n");
    return 2;
  }

  // A parameters file with faults, in a folder of its own.
  QTemporaryDir faulty;
  const std::string faultyPath = faulty.filePath(QStringLiteral("faulty.zpa")).toStdString();
  {
    QFile f(QString::fromStdString(faultyPath));
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write("#R 1-5 'Respondent number'\r\n#J 9BAD 'Occupation'\r\n#I1 20-10 'Job title'\r\n#Q what\r\n");
  }

  coder::GivenAnswers dialogs;
  coder::TForm1 form(dialogs);
  coder::TAboutBox about(&form);
  form.SetAboutBox(&about);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  Shot(form, out, "coder-start.png");

  dialogs.files = {faultyPath};
  form.mainMenuDane->trigger();
  Shot(form, out, "coder-errors.png");

  dialogs.files = {demo + ".zpa", demo + ".clf", demo + ".dat"};
  form.mainMenuDane->trigger();
  // A key word typed, the first category found chosen.
  QTest::keyClicks(form.Edit1, QStringLiteral("cook"));
  if (form.PreSelectedModel->rowCount() > 0) {
    const QRect row = form.ListBox1->visualRect(form.PreSelectedModel->index(0, 0));
    QTest::mouseClick(form.ListBox1->viewport(), Qt::LeftButton, {}, row.center());
  }
  Shot(form, out, "coder-coding.png");
  // The full classification, brought to the front by the user: the category in the middle.
  QTabBar* tabs = form.PageControl2->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  Shot(form, out, "coder-full-classification.png");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());

  form.mainMenuNotatnik->trigger();
  QTest::keyClicks(form.RichEdit13, QStringLiteral("Respondent 10003: ask the supervisor about the salon."));
  Shot(form, out, "coder-notepad.png");
  form.mainMenuOpcje->trigger();
  Shot(form, out, "coder-options.png");
  form.mainMenuRaport->trigger();
  Shot(form, out, "coder-report.png");
  form.mainMenuKodowanie->trigger();

  about.show();
  if (!QTest::qWaitForWindowExposed(&about)) return 1;
  Shot(about, out, "coder-about.png");
  for (const std::string& m : dialogs.messages) std::fprintf(stderr, "message: %s\n", m.c_str());
  return g_ok ? 0 : 1;
}
