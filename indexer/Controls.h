// The index builder's list boxes and description editors on Qt. A list box reports the user's
// choice of a row (by mouse or keyboard), never the program's, and draws its rows 13 pixels
// high whatever the font; both deliver a key press as the typed character (Enter is 13).
#pragma once

#include <QPlainTextEdit>

#include <string>
#include <vector>

#include "platform/qt/ChoiceList.h"
#include "platform/qt/LineListModel.h"

namespace indexer {

using RowsModel = plat::qt::LineListModel;

// The shared choice list with the index builder's events; SelectRow from the program is
// followed by no signal of this class.
class ListBox : public plat::qt::ChoiceList {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);
  RowsModel& Rows() { return rows_; }
  // Makes row the top row, as far as the list allows; a list not yet shown does so when shown.
  void SetTopRow(int row);
  int TopRow() const;

 signals:
  // The user chose a row: a mouse press on a row, or a drag or a key that moved the choice.
  void userClicked();
  void userDoubleClicked();
  void keyPressed(char key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void ApplyTopRow();
  RowsModel rows_;
  int pendingTop_ = -1;
};

// A description editor: plain text, lines wrapped, Tab moves on.
class DescriptionEditor : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit DescriptionEditor(QWidget* parent = nullptr);

 signals:
  // A key press that reaches the editor as a character.
  void keyPressed(char key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The first character of a key event's text in the code page ('?' when it has none there).
char KeyCharacter(const QString& text);

}  // namespace indexer
