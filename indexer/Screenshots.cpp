// qvr2009index_screenshots OUTDIR: renders the index builder's window to PNG files, run in the
// folder of the demo version file demo.z01: the start, the demo file opened with a word chosen
// and a category shown on either page, a faulty copy of it opened, and the about box.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

#include "classification/ClassificationModel.h"
#include "indexer/AboutBox.h"
#include "indexer/Controls.h"
#include "indexer/Form1.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WidgetShot.h"

namespace {

// Chooses the file given and answers every box with OK.
class Answers : public plat::IDialogs {
 public:
  std::string file;
  plat::MsgAnswer MessageBox(const std::string& text, const std::string&, plat::MsgButtons) override {
    std::fprintf(stderr, "message: %s\n", text.c_str());
    return plat::MsgAnswer::Ok;
  }
  bool OpenFile(const std::string&, const std::string&, const std::string&, std::string& chosen) override {
    chosen = file;
    return true;
  }
};

bool Shot(QWidget& w, const QString& folder, const char* name) {
  QApplication::processEvents();
  QString error;
  if (plat::qt::SaveWidgetPng(w, QDir(folder).filePath(QString::fromLatin1(name)), &error)) return true;
  std::fprintf(stderr, "qvr2009index_screenshots: %s: %s\n", name, qPrintable(error));
  return false;
}

// The key word of the most categories: a word worth choosing.
int BusiestKeyWord() {
  int best = 0, refs = -1;
  for (int i = 0; i < classification::WordIndex.Count(); ++i) {
    const classification::TSlowo& e = *classification::WordIndex.Objects(i);
    if (e.Key.Marked && e.Refs.Count() > refs) {
      best = i;
      refs = e.Refs.Count();
    }
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: qvr2009index_screenshots OUTDIR (run in the folder of demo.z01)\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  bool ok = true;
  Answers answers;
  std::string demo;
  if (!plat::qt::TryFromQString(QDir::current().absoluteFilePath(QStringLiteral("demo.z01")), demo)) return 1;

  {
    indexer::TForm1 form(answers);
    indexer::TAboutBox about(&form);
    form.SetAboutBox(&about);
    form.show();
    ok &= Shot(form, out, "index-start.png");
    answers.file = demo;
    form.Handlers().Open1Click();
    if (!form.Save1->isEnabled()) {
      std::fprintf(stderr, "qvr2009index_screenshots: demo.z01 did not open cleanly\n");
      return 1;
    }
    const int row = BusiestKeyWord();
    form.ListBox1->SelectRow(row);
    form.ListBox1->SetTopRow(std::max(row - 12, 0));
    form.Handlers().ListBox1DblClick();
    form.ListBox2->SelectRow(0);
    form.Handlers().ListBox2Click();
    ok &= Shot(form, out, "index-word.png");
    form.Handlers().ListBox2DblClick();
    ok &= Shot(form, out, "index-category.png");
    about.show();
    ok &= Shot(about, out, "index-about.png");
    about.hide();
  }
  {
    // A copy of the demo with faults of its own, in a folder of its own: the error listing is
    // written beside it.
    QTemporaryDir dir;
    std::string faulty;
    if (!dir.isValid() || !plat::qt::TryFromQString(dir.filePath(QStringLiteral("faulty.z01")), faulty))
      return 1;
    try {
      std::string bytes = plat::ReadFileBytes(demo);
      // A key word broken in the first description, and a code too short at the end.
      const size_t first = bytes.find("\n#d=");
      if (first != std::string::npos) bytes.insert(bytes.find('\r', first + 1), " x[y");
      bytes += "\r\n#c=12\r\n#n=Too short a code\r\n";
      plat::WriteAllLines(faulty, {bytes});
    } catch (const plat::IOError& e) {
      std::fprintf(stderr, "qvr2009index_screenshots: %s\n", e.what());
      return 1;
    }
    indexer::TForm1 form(answers);
    form.show();
    answers.file = faulty;
    form.Handlers().Open1Click();
    ok &= Shot(form, out, "index-faulty.png");
  }
  return ok ? 0 : 1;
}
