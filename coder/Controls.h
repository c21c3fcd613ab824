// The few controls of the coder's window that Qt lacks as they are needed: lists shown as
// models, a list that tells the user's own choices from the program's, a text box that reports
// its selection, a panel with a caption, a radio group, and the respondent chooser's edit field.
//
// Every control here runs its callback for the user's input only (a mouse press, a key);
// nothing the program does to it runs one.
#pragma once

#include <QAbstractListModel>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/ChoiceList.h"
#include "platform/qt/LineListModel.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QVBoxLayout;

namespace coder {

// A tool tip that shows text as it stands, never as rich text; empty for an empty text.
QString PlainToolTip(const QString& text);

using plat::qt::LineListModel;

// Row k shows the ID of respondent listed[k]; the list and the IDs are the engine's, read when
// a row is drawn.
class RespondentModel : public QAbstractListModel {
 public:
  using IdOf = std::function<std::string_view(int32_t respondent)>;
  explicit RespondentModel(IdOf idOf, QObject* parent = nullptr);

  // The engine keeps the list alive and unchanged until the next call.
  void Show(const std::vector<int32_t>* listed);
  // The respondent that row k stands for, -1 outside the list.
  int32_t RespondentAt(int row) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  IdOf idOf_;
  const std::vector<int32_t>* listed_ = nullptr;
  int count_ = 0;
};

// The category lists: the shared choice list with a scroll bar always shown.
class TListBox : public plat::qt::ChoiceList {
 public:
  explicit TListBox(QWidget* parent = nullptr);
};

// A plain-text box whose OnSelectionChange runs when the user changes its selection or moves
// its cursor, and once for every click, also one that leaves the cursor where it was. Filling
// it from the program runs nothing.
class TTextBox : public QPlainTextEdit {
 public:
  explicit TTextBox(QWidget* parent = nullptr);

  // The whole text becomes these lines (none for an empty list); no callback runs.
  void SetLines(const std::vector<std::string>& lines);
  // Emptied; then, when text is not empty, text as its one line.
  void ShowOneLine(const std::string& text);
  // A new last line; the first line goes into an empty box as its first line.
  void AppendLine(const std::string& text);
  // The lines as typed (paragraphs), whatever word wrap shows.
  std::vector<std::string> Lines() const;
  // The selected text in the code page, its lines joined by one blank, a non-breaking space
  // kept as such.
  std::string SelectedAnsiText() const;

  std::function<void()> OnSelectionChange;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void SelectionMayHaveChanged();
  void RememberSelection();

  int anchor_ = 0;
  int position_ = 0;
  bool hasLines_ = false;
  int changes_ = 0;  // callbacks run, to tell whether a click ran one
};

// A panel with a centred caption (a title bar).
class TPanel : public QFrame {
 public:
  explicit TPanel(QWidget* parent = nullptr);
  void SetCaption(const QString& caption);
  QString Caption() const;
  QLabel* CaptionLabel() const { return caption_; }

 private:
  QLabel* caption_;
};

// A group of radio buttons, one chosen; OnClick runs when the user clicks an item or moves the
// choice with the keys.
class TRadioGroup : public QGroupBox {
 public:
  explicit TRadioGroup(QWidget* parent = nullptr);

  // All items removed, then these added in order; none chosen.
  void SetItems(const QStringList& items);
  QStringList Items() const;
  int ItemIndex() const;  // -1 when none is chosen
  // Chooses item index, without running OnClick.
  void SetItemIndex(int index);
  QList<QAbstractButton*> Buttons() const;

  std::function<void()> OnClick;

 private:
  QButtonGroup* group_;
  QVBoxLayout* layout_;
};

// The respondent chooser's edit field: Enter hands the typed text to OnEnter and goes no
// further (the combo box neither adds it as an entry nor searches the list itself). OnExit runs
// when the field loses the focus holding text the user typed since the program last set it
// (setText), though not for the drop-down list opening.
class TComboEdit : public QLineEdit {
 public:
  explicit TComboEdit(QWidget* parent = nullptr);
  // The user typed since the program last set the text.
  bool HoldsTypedText() const { return isModified(); }

  std::function<void(const QString& text)> OnEnter;
  std::function<void()> OnExit;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace coder
