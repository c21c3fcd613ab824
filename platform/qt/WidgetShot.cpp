#include "platform/qt/WidgetShot.h"

#include <QImageWriter>
#include <QLayout>
#include <QPixmap>
#include <QWidget>

namespace plat::qt {

bool SaveWidgetPng(QWidget& widget, const QString& path, QString* error) {
  // A widget never shown has not laid out its children yet.
  widget.ensurePolished();
  if (QLayout* layout = widget.layout()) layout->activate();
  const QPixmap pixmap = widget.grab();
  QImageWriter writer(path, "png");
  if (pixmap.isNull() || !writer.write(pixmap.toImage())) {
    if (error) *error = pixmap.isNull() ? QStringLiteral("the widget has no area") : writer.errorString();
    return false;
  }
  return true;
}

}  // namespace plat::qt
