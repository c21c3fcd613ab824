#include "indexer/Controls.h"

#include <QKeyEvent>
#include <QScrollBar>

#include "platform/qt/QtText.h"

namespace indexer {

int RowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant RowsModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return QVariant();
  return plat::qt::ToQString(rows_[static_cast<size_t>(index.row())]);
}

void RowsModel::SetRows(const std::vector<std::string>& rows) {
  beginResetModel();
  rows_ = rows;
  endResetModel();
}

void RowsModel::Append(const std::string& row) {
  const int n = rowCount();
  beginInsertRows(QModelIndex(), n, n);
  rows_.push_back(row);
  endInsertRows();
}

ListBox::ListBox(QWidget* parent) : QListView(parent), rows_(this) {
  setModel(&rows_);
  setUniformItemSizes(true);  // one row measured for all: long lists stay instant
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { emit userClicked(); });
  connect(this, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex&) { emit userDoubleClicked(); });
}

int ListBox::SelectedRow() const {
  const QModelIndexList rows = selectionModel()->selectedIndexes();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void ListBox::SelectRow(int row) {
  if (row < 0 || row >= rows_.rowCount()) {
    selectionModel()->clear();
    return;
  }
  selectionModel()->setCurrentIndex(rows_.index(row), QItemSelectionModel::ClearAndSelect);
}

void ListBox::SetTopRow(int row) {
  // Applied now, and again once the list is shown and sized, until it is painted: a list on a
  // page not in front has no size of its own yet.
  pendingTop_ = row;
  ApplyTopRow();
}

int ListBox::TopRow() const {
  const QModelIndex top = indexAt(QPoint(1, 1));
  return top.isValid() ? top.row() : -1;
}

void ListBox::ApplyTopRow() {
  if (pendingTop_ < 0 || pendingTop_ >= rows_.rowCount()) return;
  scrollTo(rows_.index(pendingTop_), QAbstractItemView::PositionAtTop);
}

void ListBox::showEvent(QShowEvent* event) {
  QListView::showEvent(event);
  ApplyTopRow();
}

void ListBox::resizeEvent(QResizeEvent* event) {
  QListView::resizeEvent(event);
  ApplyTopRow();
}

void ListBox::paintEvent(QPaintEvent* event) {
  QListView::paintEvent(event);
  pendingTop_ = -1;
}

void ListBox::keyPressEvent(QKeyEvent* event) {
  if (!event->text().isEmpty()) emit keyPressed(KeyCharacter(event->text()));
  const int before = currentIndex().row();
  const int selectedBefore = SelectedRow();
  QListView::keyPressEvent(event);
  if (currentIndex().row() != before || SelectedRow() != selectedBefore) emit userClicked();
}

DescriptionEditor::DescriptionEditor(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void DescriptionEditor::keyPressEvent(QKeyEvent* event) {
  if (!event->text().isEmpty()) emit keyPressed(KeyCharacter(event->text()));
  QPlainTextEdit::keyPressEvent(event);
}

char KeyCharacter(const QString& text) {
  const std::string s = plat::qt::FromQString(text.left(1));
  return s.empty() ? '?' : s[0];
}

}  // namespace indexer
