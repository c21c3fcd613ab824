// Renders the coder's window to PNG files: qvr2009coder_screenshots DIR
#include <QApplication>
#include <QDir>

#include <cstdio>

#include "coder/Unit01.h"
#include "coder/Unit21.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/WidgetShot.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: qvr2009coder_screenshots DIR\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  plat::qt::QtDialogs dialogs;
  coder::TForm1 form(dialogs);
  coder::TAboutBox about(&form);
  form.show();
  plat::qt::SaveWidgetPng(form, out.filePath(QStringLiteral("coder-start.png")));
  for (coder::Page page : {coder::Page::Coding, coder::Page::Notepad, coder::Page::Options, coder::Page::Report,
                           coder::Page::ErrorMessages}) {
    form.ShowPage(page);
    plat::qt::SaveWidgetPng(form, out.filePath(QStringLiteral("coder-page%1.png").arg(static_cast<int>(page))));
  }
  about.show();
  plat::qt::SaveWidgetPng(about, out.filePath(QStringLiteral("coder-about.png")));
  return 0;
}
