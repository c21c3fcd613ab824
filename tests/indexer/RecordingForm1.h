// A recording Form1 for the index builder's handlers: it keeps what the handlers show, and the
// tests set what the user chose (a selected row, the active tab, typed text).
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "FakeIndexWindow.h"
#include "indexer/Form1Window.h"

namespace indexer_testing {

// Stands in for the index builder's window through both window interfaces. Handler calls are
// stored in public fields, and tests write the same fields to act as the user: the chosen rows,
// the active tab, Edit1's text, the editor lines and the decimal separator. List rows live in
// vectors reached through Rows, where ListBox1 maps to the word-index rows kept by
// FakeIndexWindow. Selections and top rows are arrays indexed by At, with -1 meaning no row. Any
// refill of a list, whether through SetRows or SetWordIndexRows, clears that list's selection, as
// a real list does.
class RecordingForm1 : public classification_testing::FakeIndexWindow, public indexer::Form1Window {
 public:
  using List = indexer::List;
  using Editor = indexer::Editor;
  using Control = indexer::Control;

  // classification::IndexWindow
  void ActivateTab(classification::Tab tab) override {
    FakeIndexWindow::ActivateTab(tab);
    activeTab = tab;
  }
  void SetWordIndexRows(const std::vector<std::string>& rows) override {
    FakeIndexWindow::SetWordIndexRows(rows);
    selected[At(List::ListBox1)] = -1;
  }

  // indexer::Form1Window
  void SetEnabled(Control c, bool on) override {
    enabled[c] = on;
    // Each Panel1 change is kept in order, so a test can see that the panel was disabled and
    // enabled again, not just its final state.
    if (c == Control::Panel1) panelChanges.push_back(on);
  }
  void SetStatusText(const std::string& text) override { status = text; }
  std::string Edit1Text() override { return edit1; }
  void SetEdit1Text(const std::string& text) override { edit1 = text; }
  void SetRows(List list, const std::vector<std::string>& r) override {
    Rows(list) = r;
    selected[At(list)] = -1;
  }
  int SelectedRow(List list) override { return selected[At(list)]; }
  void SelectRow(List list, int row) override { selected[At(list)] = row; }
  void SetTopRow(List list, int row) override { topRow[At(list)] = row; }
  classification::Tab ActiveTab() override { return activeTab; }
  bool EditorLines(Editor e, std::vector<std::string>& lines) override {
    // The lines are handed over even when the call reports failure; a test sets
    // editorOutsideCodePage to make it fail.
    lines = editor[At(e)];
    return !editorOutsideCodePage;
  }
  // A program fill leaves the editor holding exactly one line: the whole text.
  void SetEditorText(Editor e, const std::string& text) override { editor[At(e)] = {text}; }
  char DecimalSeparator() override { return decimalSeparator; }
  void ShowAboutBox() override { ++aboutBoxes; }
  void Terminate() override { terminated = true; }

  // ListBox1 and SetWordIndexRows share the same vector, so a test reads the word index the same
  // way whichever call filled it.
  std::vector<std::string>& Rows(List list) {
    switch (list) {
      case List::ListBox1: return wordIndexRows;
      case List::ListBox2: return listBox2;
      case List::ListBox3: return listBox3;
      case List::ListBox4: return listBox4;
      case List::ListBox5: return listBox5;
    }
    // This is reached only for a value outside the five listed enumerators.
    return listBox2;
  }
  bool Enabled(Control c) const {
    auto it = enabled.find(c);
    // A control never passed to SetEnabled counts as disabled.
    return it != enabled.end() && it->second;
  }
  std::string SelectedText(List list) {
    int r = selected[At(list)];
    // The result is empty when no row is chosen or the stored row is past the end, for example row
    // 3 of a two-row list.
    return r >= 0 && r < static_cast<int>(Rows(list).size()) ? Rows(list)[r] : std::string();
  }
  // The arrays hold five lists and two editors, so enumerator values must stay below those counts.
  static size_t At(List l) { return static_cast<size_t>(l); }
  static size_t At(Editor e) { return static_cast<size_t>(e); }

  std::map<Control, bool> enabled;
  std::vector<bool> panelChanges;
  std::string status, edit1;
  std::vector<std::string> listBox2, listBox3;
  std::array<int, 5> selected = {-1, -1, -1, -1, -1};
  std::array<int, 5> topRow = {-1, -1, -1, -1, -1};
  classification::Tab activeTab = classification::Tab::TabSheet2;
  std::array<std::vector<std::string>, 2> editor;
  bool editorOutsideCodePage = false;  // the editor holds a character the code page lacks
  char decimalSeparator = '.';
  int aboutBoxes = 0;
  bool terminated = false;
};

inline size_t RecordingForm1Index(indexer::List list) { return RecordingForm1::At(list); }

}  // namespace indexer_testing
