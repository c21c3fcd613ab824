// The index builder qvr2009index.
#include <QApplication>

#include "indexer/Form1.h"
#include "platform/qt/QtDialogs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("qvr2009index"));
  plat::qt::QtDialogs dialogs;
  indexer::TForm1 form(dialogs);
  form.show();
  return QApplication::exec();
}
