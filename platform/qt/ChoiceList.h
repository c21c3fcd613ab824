// A single-choice list that tells the user's own choices from the program's: OnUserChoice runs
// when the user presses the mouse on a row (also the row already chosen) or moves the choice
// with the mouse or the keys. With no row chosen, the first Down or Up chooses the first row.
// Choosing from the program, focus and scrolling run nothing.
#pragma once

#include <QListView>

#include <functional>

namespace plat::qt {

class ChoiceList : public QListView {
 public:
  explicit ChoiceList(QWidget* parent = nullptr);

  // The row chosen, -1 when none is.
  int SelectedRow() const;
  // Chooses row (-1: none), without running OnUserChoice.
  void SelectRow(int row);

  std::function<void()> OnUserChoice;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ChoiceMayHaveMoved(int before);
};

}  // namespace plat::qt
