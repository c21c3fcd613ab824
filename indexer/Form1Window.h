// What the index builder's handlers need of Form1 beside what the classification engine uses
// (classification::IndexWindow): the menu items and buttons they enable, the status text, the
// key-word edit box, the list boxes, the description editors, the about box and the end of the
// program. The Qt window implements it; tests record it.
//
// Every operation is a change made by the program: an implementation must not run the click
// or change handlers of the controls it touches.
#pragma once

#include <string>
#include <vector>

#include "classification/IndexWindow.h"

namespace indexer {

enum class Control { Open1, Save1, Panel1, BitBtn1, BitBtn8 };
// ListBox1 the word index, ListBox2 the categories of a word, ListBox3 all categories,
// ListBox4 and ListBox5 the key words of the category shown on tab 1 and tab 2.
enum class List { ListBox1, ListBox2, ListBox3, ListBox4, ListBox5 };
enum class Editor { Memo2, Memo3 };  // the descriptions on tab 1 and tab 2

class Form1Window {
 public:
  virtual ~Form1Window() = default;

  virtual void SetEnabled(Control control, bool enabled) = 0;
  // The second section of StatusBar1.
  virtual void SetStatusText(const std::string& text) = 0;

  virtual std::string Edit1Text() = 0;
  virtual void SetEdit1Text(const std::string& text) = 0;

  // Empties the list and fills it with these rows, none selected. (ListBox1 is filled by the
  // word index through classification::IndexWindow.)
  virtual void SetRows(List list, const std::vector<std::string>& rows) = 0;
  // The selected row, -1 for none.
  virtual int SelectedRow(List list) = 0;
  virtual void SelectRow(List list, int row) = 0;
  // Scrolls the list so that this row is its top row, as far as the list allows.
  virtual void SetTopRow(List list, int row) = 0;

  virtual classification::Tab ActiveTab() = 0;

  // The editor's text in its own lines, as typed (not as word wrap shows them). False when the
  // text holds a character that the code page lacks.
  virtual bool EditorLines(Editor editor, std::vector<std::string>& lines) = 0;
  // Empties the editor and puts the text in as one line.
  virtual void SetEditorText(Editor editor, const std::string& text) = 0;

  // The decimal separator of the user's locale.
  virtual char DecimalSeparator() = 0;

  // Shows the about box modally.
  virtual void ShowAboutBox() = 0;
  // Ends the message loop at once, without a close query.
  virtual void Terminate() = 0;
};

}  // namespace indexer
