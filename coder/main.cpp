// qvr2009coder: the coder's program. Module initialisation has given the session state its
// start values; the window and the about box live for the whole run.
#include <QApplication>

#include "coder/Unit01.h"
#include "coder/Unit21.h"
#include "platform/qt/QtDialogs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The message boxes' title. (A display name would also be appended to every window title.)
  QCoreApplication::setApplicationName(QStringLiteral("qvr2009coder"));
  plat::qt::QtDialogs dialogs;
  coder::TForm1 Form1(dialogs);
  coder::TAboutBox AboutBox(&Form1);
  Form1.SetAboutBox(&AboutBox);
  Form1.show();
  return app.exec();
}
