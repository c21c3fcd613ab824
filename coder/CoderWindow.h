// What the coder's session logic (CoderSession, CaseNavigation, KeyWords) needs of the main
// window. The window implements this interface, the message sink (status bar, report page,
// error-messages page), the engine's category window (ListBox1/Memo1, ListBox2/Memo3,
// PageControl2) and the respondent chooser (ComboBox1); message boxes and the file dialog come
// through plat::IDialogs.
//
// What the window guarantees:
// - Every operation here is a change made by the program: it runs no handler of the window.
//   Where the program's change of an edit box or the check box would have run its handler,
//   the logic runs the rule itself (KeyWords), so the window must not.
// - A handler of the window does nothing but call the one member of CoderSession named as it;
//   the window's own controls (edit texts, selections, check box, radio groups, the front tab
//   of PageControl2) are read back through the getters below while it runs.
// - Handlers run for the user's input only: a click or key on a button or menu item, an entry
//   chosen in ComboBox1 (ComboBox1Change) or Enter typed in its edit field (ComboBox1Enter with
//   the text), an item clicked or chosen by keyboard in ListBox1 or ListBox2, the user's change
//   of PageControl2's tab, typing in Edit1, Edit3 or the notepad, a click on CheckBox1 or a
//   radio group, a changed selection in one of the fifteen boxes of the coding page
//   (RichEdit1SelectionChange with the selected text), the window's close request
//   (FormCloseQuery). A double click in a list acts as one click.
// - ComboBox1Exit runs when ComboBox1's edit field loses the focus holding text that the user
//   typed since the program last set it and did not confirm with Enter, and also just before
//   any other handler (but the chooser's own two) while the field holds such text, as a menu
//   item or a shortcut takes no focus: no handler acts while the box shows another ID.
// - ShowProgress and ShowNotice paint their text before they return and let pending input run
//   (the one place where a handler can run inside another).
// - Message boxes come through plat::IDialogs: one with Yes/No or Yes/No/Cancel buttons is a
//   confirmation and shows the question icon; Escape or closing the box answers Cancel (No
//   where there is no Cancel).
// - Texts are 8-bit strings of the Windows-1250 code page, shown as plain text.
// - Lists are models over the engine's data: ComboBox1 over the vector given to
//   ShowRespondents (entry k shows Respondents[listed[k]].Id), never an item per respondent.
// - NotepadLines and ReportPageLines are the lines the user typed (paragraphs), not the lines
//   that word wrap shows; a page of N lines gives N lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "coding/CategoryWindow.h"
#include "coding/CodingWindow.h"
#include "coding/MessageSinks.h"

namespace coder {

// The five pages of PageControl1.
enum class Page {
  Notepad,        // TabSheet1: RichEdit13
  Coding,         // TabSheet3
  Options,        // TabSheet7: Panel15 with the two radio groups
  Report,         // TabSheet8: Panel14 with RichEdit14
  ErrorMessages,  // TabSheet2: Memo2
};

// The menu items whose visibility changes; "&Info" and "&Quit session" are always shown.
enum class MenuItem {
  Kodowanie,  // "Return to &coding session"
  Notatnik,   // "&Notepad"
  Raport,     // "&Report"
  Dane,       // "Open &project"
  Opcje,      // "&Options"
  Znajdz,     // "&Find non-coded"
  Zapisz,     // "&Save results"
};

// The thirteen information boxes and their labels, numbered 1 to 13: RichEdit1..RichEdit10,
// RichEdit15, RichEdit16, RichEdit17 with Label1..Label10, Label11, Label29, Label31.
inline constexpr int InfoBoxCount = 13;

// Rows of ListBox1 and ListBox2 are this many pixels high.
inline constexpr int ListRowHeight = 13;

class CoderWindow : public coding::IMessageSink,
                    public coding::CategoryWindow,
                    public coding::RespondentChooser {
 public:
  // ---- Pages and menu ----
  // Makes PageControl1 visible (it is hidden at start) and brings the page to the front, with
  // its content shown.
  virtual void ShowPage(Page page) = 0;
  virtual void SetMenuItemVisible(MenuItem item, bool visible) = 0;

  // ---- ComboBox1 (its entries through RespondentChooser::ShowRespondents) ----
  // Selects entry k, the edit field showing its ID also when k was selected already and the
  // user typed over it; -1 selects none and empties the field.
  virtual void SelectRespondentEntry(int32_t entry) = 0;
  // The entry selected, -1 when none is (the user typed into the edit field).
  virtual int32_t SelectedRespondentEntry() const = 0;

  // ---- Options page: the item index of each radio group ----
  virtual int RadioGroup1Index() const = 0;
  virtual int RadioGroup2Index() const = 0;

  // ---- The current case on the coding page ----
  virtual void SetVariableName(const std::string& text) = 0;  // Label12
  // RichEdit11 and RichEdit12: emptied, then the text as their one line (none when empty).
  virtual void SetCodeBox(const std::string& code) = 0;
  virtual void SetLabelBox(const std::string& label) = 0;
  // Information box n (1..13) emptied and showing text as one line, its label showing label,
  // both visible.
  virtual void ShowInfoBox(int n, const std::string& text, const std::string& label) = 0;
  // Information box n and its label hidden.
  virtual void HideInfoBox(int n) = 0;
  // Edit2 shows code; its tool tip becomes label.
  virtual void SetLastCode(const std::string& code, const std::string& label) = 0;

  // ---- Key words: Edit1 (first word), Edit3 (second word), CheckBox1 "2nd" ----
  virtual std::string Edit1Text() const = 0;
  virtual void SetEdit1Text(const std::string& text) = 0;
  virtual void SetEdit1Enabled(bool enabled) = 0;
  virtual std::string Edit3Text() const = 0;
  virtual void SetEdit3Text(const std::string& text) = 0;
  virtual void SetEdit3Enabled(bool enabled) = 0;
  virtual bool CheckBox1Checked() const = 0;
  virtual void SetCheckBox1Checked(bool checked) = 0;

  // ---- Category lists, beyond what the engine's category window offers ----
  // ListBox1: the item selected (-1 none); select item k (-1 none).
  virtual int PreSelectedItem() const = 0;
  virtual void SelectPreSelectedItem(int item) = 0;
  // Memo1 emptied, then the text as its one line (none when empty).
  virtual void ShowPreSelectedDescription(const std::string& text) = 0;
  // ListBox2: the item selected (-1 none); select item k; its height in pixels; make row k
  // the top visible row.
  virtual int CategoryItem() const = 0;
  virtual void SelectCategoryItem(int item) = 0;
  virtual int CategoryListHeight() const = 0;
  virtual void SetCategoryListTopRow(int row) = 0;
  // Memo3 likewise.
  virtual void ShowCategoryDescription(const std::string& text) = 0;
  // True when TabSheet6 (full classification) is in front of PageControl2, false for
  // TabSheet5 (pre-selected categories).
  virtual bool FullClassificationInFront() const = 0;

  // ---- Notepad (RichEdit13) and report page (RichEdit14) ----
  virtual std::vector<std::string> NotepadLines() const = 0;
  // Replaces the notepad's whole text by these lines.
  virtual void SetNotepadLines(const std::vector<std::string>& lines) = 0;
  // The report page's lines as it holds them now (the user may have edited them); lines are
  // added through IMessageSink::ReportLine.
  virtual std::vector<std::string> ReportPageLines() const = 0;

  // ---- Application ----
  // Ends the message loop without a close request of the window.
  virtual void Terminate() = 0;
};

}  // namespace coder
