#include "platform/qt/ChoiceList.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace plat::qt {

ChoiceList::ChoiceList(QWidget* parent) : QListView(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);  // one row measured for all: long lists stay instant
}

int ChoiceList::SelectedRow() const {
  if (!selectionModel()) return -1;
  const QModelIndexList rows = selectionModel()->selectedIndexes();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void ChoiceList::SelectRow(int row) {
  QItemSelectionModel* selection = selectionModel();
  if (!selection || !model()) return;
  const QModelIndex index = model()->index(row, 0);
  if (row < 0 || !index.isValid())
    selection->clear();
  else
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void ChoiceList::mousePressEvent(QMouseEvent* event) {
  const int before = SelectedRow();
  QListView::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) {
    if (OnUserChoice) OnUserChoice();
  } else {
    ChoiceMayHaveMoved(before);
  }
}

// A drag across the rows moves the choice as well.
void ChoiceList::mouseMoveEvent(QMouseEvent* event) {
  const int before = SelectedRow();
  QListView::mouseMoveEvent(event);
  ChoiceMayHaveMoved(before);
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
  const int before = SelectedRow();
  // Focus by Tab makes the first row current without choosing it; the first step with the
  // arrows then chooses that row instead of stepping past it.
  const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (before < 0 && arrow && plain && model() && model()->rowCount(rootIndex()) > 0) {
    SelectRow(0);
    event->accept();
    ChoiceMayHaveMoved(before);
    return;
  }
  QListView::keyPressEvent(event);
  ChoiceMayHaveMoved(before);
}

void ChoiceList::ChoiceMayHaveMoved(int before) {
  if (SelectedRow() != before && OnUserChoice) OnUserChoice();
}

}  // namespace plat::qt
