// Screenshots for the programs' screenshot commands.
#pragma once

#include <QString>

class QWidget;

namespace plat::qt {

// Renders the widget with its children (shown or not) into a PNG file. False with error set
// when the file cannot be written.
bool SaveWidgetPng(QWidget& widget, const QString& path, QString* error = nullptr);

}  // namespace plat::qt
