// The index builder qvr2009index.
#include <QApplication>

#include "indexer/Form1.h"
#include "platform/qt/QtDialogs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The message boxes' title. (A display name would also be appended to every window title.)
  QCoreApplication::setApplicationName(QStringLiteral("qvr2009index"));
  plat::qt::QtDialogs dialogs;
  indexer::TForm1 form(dialogs);
  form.show();
  return QApplication::exec();
}
