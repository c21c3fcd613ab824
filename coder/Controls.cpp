/*
 * Implements the window's own controls over Qt widgets. RespondentModel keeps only a pointer to
 * the engine's list and reads IDs through idOf_ whenever a row is drawn. TTextBox remembers the
 * last anchor and cursor position and runs OnSelectionChange only when a signal shows them
 * changed. Fills by the program block signals and then record the new position, so they never
 * count as the user's. TRadioGroup numbers its buttons from 0 in item order, and TComboEdit
 * catches Enter and focus loss before QLineEdit acts on them.
 */
#include "coder/Controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSize>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/qt/QtText.h"

namespace coder {

using plat::qt::FromQString;
using plat::qt::ToQString;

// The escaped text inside a paragraph with white-space:pre is taken as rich text, so markup in it
// shows literally and its blanks and line breaks stay as typed.
QString PlainToolTip(const QString& text) {
  if (text.isEmpty()) return QString();
  return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

// ---- RespondentModel ----

RespondentModel::RespondentModel(IdOf idOf, QObject* parent) : QAbstractListModel(parent), idOf_(std::move(idOf)) {}

// The reset makes views drop their cached rows; a null list gives zero rows.
void RespondentModel::Show(const std::vector<int32_t>* listed) {
  beginResetModel();
  listed_ = listed;
  count_ = listed ? static_cast<int>(listed->size()) : 0;
  endResetModel();
}

int32_t RespondentModel::RespondentAt(int row) const {
  // Rows are checked against count_ and the vector's size; for listed {7, 3}, row 1 gives 3 and
  // row 2 gives -1.
  if (!listed_ || row < 0 || row >= count_ || static_cast<size_t>(row) >= listed_->size()) return -1;
  return (*listed_)[static_cast<size_t>(row)];
}

int RespondentModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

QVariant RespondentModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole && role != Qt::EditRole) return QVariant();
  const int32_t respondent = RespondentAt(index.row());
  if (respondent < 0) return QVariant();
  return ToQString(idOf_(respondent));
}

// ---- TListBox ----

TListBox::TListBox(QWidget* parent) : ChoiceList(parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// ---- TTextBox ----

TTextBox::TTextBox(QWidget* parent) : QPlainTextEdit(parent) {
  // Tab moves the focus instead of typing a tab. A single user action can emit both signals; the
  // comparison in SelectionMayHaveChanged makes it one callback.
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { SelectionMayHaveChanged(); });
  connect(this, &QPlainTextEdit::selectionChanged, this, [this] { SelectionMayHaveChanged(); });
}

void TTextBox::SelectionMayHaveChanged() {
  const QTextCursor cursor = textCursor();
  if (cursor.anchor() == anchor_ && cursor.position() == position_) return;
  anchor_ = cursor.anchor();
  position_ = cursor.position();
  ++changes_;
  if (OnSelectionChange) OnSelectionChange();
}

void TTextBox::mousePressEvent(QMouseEvent* event) {
  // changes_ rises only when a callback runs, so comparing it after the base press shows whether
  // the press ran one.
  const int before = changes_;
  QPlainTextEdit::mousePressEvent(event);
  // A click at the place of the cursor selects nothing anew; it counts all the same.
  if (event->button() == Qt::LeftButton && changes_ == before) {
    ++changes_;
    if (OnSelectionChange) OnSelectionChange();
  }
}

// Records where the program left the cursor while signals were blocked, so the next comparison
// starts from that place and not an older one.
void TTextBox::RememberSelection() {
  const QTextCursor cursor = textCursor();
  anchor_ = cursor.anchor();
  position_ = cursor.position();
}

void TTextBox::SetLines(const std::vector<std::string>& lines) {
  {
    const QSignalBlocker blocker(this);
    QString text;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) text += u'\n';
      text += ToQString(lines[i]);
    }
    setPlainText(text);
    // hasLines_ tells one empty line from none, as both leave the document empty: SetLines({""})
    // makes Lines() return {""}, SetLines({}) returns {}.
    hasLines_ = !lines.empty();
  }
  RememberSelection();
}

void TTextBox::ShowOneLine(const std::string& text) {
  if (text.empty())
    SetLines({});
  else
    SetLines({text});
}

void TTextBox::AppendLine(const std::string& text) {
  {
    const QSignalBlocker blocker(this);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // A new block is opened only after an existing line or typed text, so an empty box takes the
    // first line without a blank line above it.
    if (hasLines_ || !document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(ToQString(text));
    hasLines_ = true;
  }
  RememberSelection();
}

std::vector<std::string> TTextBox::Lines() const {
  std::vector<std::string> lines;
  const QTextDocument* doc = document();
  // Each block is one typed paragraph, however word wrap splits it on screen.
  if (!hasLines_ && doc->isEmpty()) return lines;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
    lines.push_back(FromQString(block.text()));
  return lines;
}

std::string TTextBox::SelectedAnsiText() const {
  const QTextCursor cursor = textCursor();
  const int start = cursor.selectionStart();
  const int end = cursor.selectionEnd();
  if (start >= end) return std::string();
  // QTextCursor::selectedText would give U+2029 between lines and blanks for non-breaking
  // spaces; the blocks hold the text as shown.
  QString text;
  bool first = true;
  // Each block is clipped to the selection, length()-1 leaving out its separator: blocks "hello"
  // (position 0) and "world" (position 6) with selection 3 to 12 give "lo" and "world", joined as
  // "lo world".
  for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() <= end;
       block = block.next()) {
    const int from = std::max(start - block.position(), 0);
    const int to = std::min(end - block.position(), block.length() - 1);
    if (!first) text += u' ';
    first = false;
    if (to > from) text += block.text().mid(from, to - from);
  }
  return FromQString(text);
}

// ---- TPanel ----

TPanel::TPanel(QWidget* parent) : QFrame(parent), caption_(new QLabel(this)) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  // Plain text so a caption is shown as written, never as markup.
  caption_->setTextFormat(Qt::PlainText);
  caption_->setAlignment(Qt::AlignCenter);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(caption_);
}

void TPanel::SetCaption(const QString& caption) { caption_->setText(caption); }

QString TPanel::Caption() const { return caption_->text(); }

// ---- TRadioGroup ----

TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(parent), group_(new QButtonGroup(this)), layout_(new QVBoxLayout(this)) {
  group_->setExclusive(true);
  // idClicked comes from the user's clicks, not from setChecked, so SetItemIndex runs no OnClick.
  connect(group_, &QButtonGroup::idClicked, this, [this](int) {
    if (OnClick) OnClick();
  });
}

void TRadioGroup::SetItems(const QStringList& items) {
  // Old buttons are deleted and new ones get ids 0, 1, 2… so an id equals the item's index; no
  // button starts checked.
  for (QAbstractButton* button : group_->buttons()) {
    group_->removeButton(button);
    delete button;
  }
  int id = 0;
  for (const QString& item : items) {
    auto* button = new QRadioButton(item, this);
    group_->addButton(button, id++);
    layout_->addWidget(button);
  }
}

QStringList TRadioGroup::Items() const {
  QStringList items;
  for (QAbstractButton* button : Buttons()) items << button->text();
  return items;
}

// checkedId gives -1 when no button is checked.
int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
  if (QAbstractButton* button = group_->button(index)) {
    button->setChecked(true);
    return;
  }
  // An index without a button clears the choice; an exclusive group will not uncheck its checked
  // button, so exclusivity is dropped for that step.
  if (QAbstractButton* checked = group_->checkedButton()) {
    group_->setExclusive(false);
    checked->setChecked(false);
    group_->setExclusive(true);
  }
}

QList<QAbstractButton*> TRadioGroup::Buttons() const {
  QList<QAbstractButton*> buttons;
  // Walks ids from 0 until one is missing, giving the items in their order.
  for (int id = 0; QAbstractButton* button = group_->button(id); ++id) buttons << button;
  return buttons;
}

// ---- TComboEdit ----

TComboEdit::TComboEdit(QWidget* parent) : QLineEdit(parent) {}

void TComboEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // The key is not passed to QLineEdit, so its own Enter handling never runs.
    event->accept();
    if (OnEnter) OnEnter(text());
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TComboEdit::focusOutEvent(QFocusEvent* event) {
  // HoldsTypedText reads isModified, which setText clears, so only typing by the user can run
  // OnExit.
  QLineEdit::focusOutEvent(event);
  // The list opened from the box itself: the user is still choosing.
  if (event->reason() != Qt::PopupFocusReason && HoldsTypedText() && OnExit) OnExit();
}

}  // namespace coder
