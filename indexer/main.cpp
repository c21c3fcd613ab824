// The index builder qvr2009index: the window and the about box live for the whole run.
#include <QApplication>

#include "indexer/AboutBox.h"
#include "indexer/Form1.h"
#include "platform/qt/QtDialogs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The message boxes' title. (A display name would also be appended to every window title.)
  QCoreApplication::setApplicationName(QStringLiteral("qvr2009index"));
  plat::qt::QtDialogs dialogs;
  indexer::TForm1 Form1(dialogs);
  indexer::TAboutBox AboutBox(&Form1);
  Form1.SetAboutBox(&AboutBox);
  Form1.show();
  return QApplication::exec();
}
