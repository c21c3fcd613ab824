// The coder's main window without its widgets: one member per event handler, named as the
// handler, and the procedures of opening, saving, the session report, the notepad and the
// exit dialog. The window's handler of an event calls the member of the same name and nothing
// else (see CoderWindow.h for what the window guarantees).
//
// Every member that a handler calls catches what goes wrong inside it (a file that cannot be
// read or written, memory that runs out), shows it in a message box and leaves the program
// working.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

#include "coding/CodingWindow.h"

namespace plat {
class IDialogs;
}

namespace coder {

class CoderWindow;

class CoderSession {
 public:
  CoderSession(CoderWindow& window, plat::IDialogs& dialogs);
  CoderSession(const CoderSession&) = delete;
  CoderSession& operator=(const CoderSession&) = delete;

  // ---- Menu ----
  // "Open &project": the three steps, each remembered once it succeeds, then the coding page.
  // A click that arrives while a step runs (inside its progress text) is ignored.
  void mainMenuDaneClick();
  // "&Save results": the working file.
  void mainMenuZapiszClick();
  // "&Find non-coded": the first answer to code, on the coding page.
  void mainMenuZnajdzClick();
  // "&Quit session": ends the program at once before the project is open, else after the exit
  // dialog agrees (Terminate).
  void mainMenuZakonczClick();
  // The page items: the coding, notepad, options and report pages.
  void mainMenuKodowanieClick();
  void mainMenuNotatnikClick();
  void mainMenuOpcjeClick();
  void mainMenuRaportClick();
  // The window's close request: CanClose at once before the project is open, else the exit
  // dialog's answer.
  void FormCloseQuery(bool& CanClose);

  // ---- Navigation ----
  void BitBtn1Click();  // next occupation
  void BitBtn2Click();  // previous occupation
  void BitBtn3Click();  // same occupation, next respondent
  void BitBtn4Click();  // same occupation, previous respondent
  // ComboBox1's entry chosen by the user, or text typed that left no entry selected.
  void ComboBox1Change();
  // Enter in ComboBox1's edit field: selects the entry whose ID is the typed text (blanks
  // around it do not count), or none when no ID matches, then runs ComboBox1Change.
  void ComboBox1Enter(const std::string& typedText);
  // ComboBox1's edit field left holding typed text that Enter did not confirm: the current
  // respondent's entry again, none (an empty field) when that respondent is not listed, so the
  // box never shows another respondent than the one on the page.
  void ComboBox1Exit();
  // The user chose an item of a radio group on the options page.
  void RadioGroup1Click();
  void RadioGroup2Click();

  // ---- Coding actions ----
  void BitBtn5Click();  // CODE
  void Button1Click();  // NOT APPLICABLE
  void Button2Click();  // MISSING
  void Button3Click();  // REPEAT
  void Button4Click();  // CANCEL

  // ---- Key words and category choice ----
  void Edit1Change();
  void Edit3Change();
  void CheckBox1Click();
  // The selection changed in one of the fifteen boxes of the coding page; selectedText is what
  // is selected in it now (empty when nothing is).
  void RichEdit1SelectionChange(const std::string& selectedText);
  void ListBox1Click();
  void ListBox2Click();
  // The user brought the other tab of PageControl2 to the front.
  void PageControl2Change();

  // ---- Notepad ----
  void RichEdit13Change();

  // ---- Procedures ----
  // The move after a coding action, by NavigationMode.
  void MoveAfterAction();
  // The exit dialog; true when the user confirmed the exit. False also when a save in it
  // failed (the failure has been shown): the program stays open.
  bool ConfirmExit();
  // Writes the session report file with the closing block, which then joins the report page.
  // Throws plat::IOError when the file cannot be written; the page is then unchanged.
  void FinishSessionReport();
  // Reads the notepad file of the data file, when there is one, into the notepad.
  void LoadNotepad();
  // Writes the notepad's lines to the notepad file. Throws plat::IOError.
  void SaveNotepad();

 private:
  enum class Action { Code, NotApplicable, Missing, Repeat, Cancel };
  void CodingAction(Action action);
  bool OpenParameters();
  bool OpenClassification();
  bool OpenData();
  bool ReadDataStep();
  void CompleteOpening();
  bool ExitDialog();
  // All three files of the project are read.
  bool ProjectOpen() const;
  // The project is open and the current case lies within the data.
  bool CaseShown() const;
  // ComboBox1 shows the current respondent's entry, or none.
  void SelectCurrentRespondentEntry();
  // Runs body; what it throws is shown in a message box. False when it threw.
  template <class Body>
  bool Guarded(Body&& body);

  CoderWindow& window_;
  plat::IDialogs& dialogs_;
  coding::CodingWindow engineWindow_;
  std::string parametersChoice_;  // the file last chosen in the parameters dialog
  bool opening_ = false;          // a step of Open project is running
  int32_t lastCategory_ = -1;     // the category of LastCode
  // Answers (respondent * variables + variable) that the coder marked not applicable while
  // they counted in TotalToCode: they stay counted, as coded answers.
  std::unordered_set<int64_t> markedNotApplicable_;
};

}  // namespace coder
