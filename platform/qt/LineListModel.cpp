/*
 * Holds the lines in a vector and makes a QString only when data asks for a row. Each change is
 * wrapped in reset or insert calls so that attached views update.
 */
#include "platform/qt/LineListModel.h"

#include <QSize>

#include "platform/qt/QtText.h"

namespace plat::qt {

LineListModel::LineListModel(int rowHeight, QObject* parent) : QAbstractListModel(parent), rowHeight_(rowHeight) {}

void LineListModel::Clear() {
  // Skipping the reset when already empty spares views a needless rebuild.
  if (lines_.empty()) return;
  beginResetModel();
  lines_.clear();
  endResetModel();
}

void LineListModel::SetLines(const std::vector<std::string>& lines) {
  beginResetModel();
  lines_ = lines;
  endResetModel();
}

void LineListModel::Append(const std::string& line) {
  const int row = static_cast<int>(lines_.size());
  beginInsertRows(QModelIndex(), row, row);
  lines_.push_back(line);
  endInsertRows();
}

int LineListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant LineListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(lines_.size())) return QVariant();
  if (role == Qt::DisplayRole) return ToQString(lines_[static_cast<size_t>(index.row())]);
  // With rowHeight_ 0 no size hint is returned, and the view sizes the row itself.
  if (role == Qt::SizeHintRole && rowHeight_ > 0) return QSize(1, rowHeight_);
  return QVariant();
}

}  // namespace plat::qt
