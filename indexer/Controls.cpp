#include "indexer/Controls.h"

#include <QKeyEvent>
#include <QScrollBar>

#include "platform/qt/QtText.h"

namespace indexer {

// Every list of the window has rows 13 pixels high, whatever its font.
ListBox::ListBox(QWidget* parent) : ChoiceList(parent), rows_(13, this) {
  setModel(&rows_);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  OnUserChoice = [this] { emit userClicked(); };
  connect(this, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex&) { emit userDoubleClicked(); });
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
  ChoiceList::showEvent(event);
  ApplyTopRow();
}

void ListBox::resizeEvent(QResizeEvent* event) {
  ChoiceList::resizeEvent(event);
  ApplyTopRow();
}

void ListBox::paintEvent(QPaintEvent* event) {
  ChoiceList::paintEvent(event);
  pendingTop_ = -1;
}

void ListBox::keyPressEvent(QKeyEvent* event) {
  if (!event->text().isEmpty()) emit keyPressed(KeyCharacter(event->text()));
  ChoiceList::keyPressEvent(event);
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
