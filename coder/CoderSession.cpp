/*
 * Handles the coder window's menus, buttons and lists, and carries a coding session from opening a
 * project to leaving it. Opening runs three steps: parameters, classification and data. Each step
 * is skipped once its loaded flag is set, so a later click resumes at the step that stopped. Only
 * after all three does CompleteOpening show the coding page and the first case. Most handlers act
 * only while CaseShown holds, and they run inside Guarded, which turns any exception into a
 * message. Coding actions change the current answer and keep CodedCount, TotalToCode and
 * AnswersToCode in step with it. They then move on through CaseNavigation as NavigationMode says.
 */
#include "coder/CoderSession.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string_view>
#include <vector>

#include "coder/CaseNavigation.h"
#include "coder/CoderWindow.h"
#include "coder/KeyWords.h"
#include "coding/AnswersToCode.h"
#include "coding/Categories.h"
#include "coding/ClassificationReader.h"
#include "coding/CodingProject.h"
#include "coding/DataFiles.h"
#include "coding/FinalOutput.h"
#include "coding/ListedRespondents.h"
#include "coding/MessageSinks.h"
#include "coding/UiTexts.h"
#include "common/u063skaleZaw.h"
#include "platform/AnsiString.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/TextFile.h"

namespace coder {

using namespace coding;
using plat::MsgAnswer;
using plat::MsgButtons;

namespace {

std::string Num(int64_t n) { return plat::IntToStr(n); }

TOsoba& CurrentRespondent() { return Respondents[static_cast<size_t>(CurrentRecord)]; }
TZawod& CurrentAnswer() { return CurrentRespondent().Occupations[static_cast<size_t>(CurrentOccupation)]; }

bool CategoryChosen() { return SelectedCategory >= 0 && SelectedCategory < Categories.Count(); }

// "Session lasted 25 hrs 10 minutes": whole hours and minutes of the span (days of TDateTime),
// no hours when there are none; a span below zero (the clock set back) is 0 minutes.
std::string SessionLasted(plat::TDateTime span) {
  // span counts days. 0.0215 days is 1,857,600 ms, or 30 whole minutes: no hours and " 30
  // minutes". 1.05 days is 1,512 minutes: " 25 hrs 12 minutes".
  const double ms = std::round(span * 86400000.0);
  const int64_t minutes = ms > 0 ? static_cast<int64_t>(ms) / 60000 : 0;
  std::string text = UiText(57);
  if (minutes / 60 > 0) text += " " + Num(minutes / 60) + " hrs";
  return text + " " + Num(minutes % 60) + " minutes";
}

// The parameters file's name holds a "." before its extension: the project's files would be
// taken under the name cut at its first ".", which is another file.
bool HasInnerDot(const std::string& name) { return name.find('.') != name.rfind('.'); }

// A session report's name: the twelve digits of its minute and the report's extension.
bool IsSessionReportName(std::string_view name) {
  // The name must be exactly twelve digits followed by ExtReport, with nothing before or between
  // them.
  constexpr size_t kStampDigits = 12;
  return name.size() == kStampDigits + ExtReport.size() && name.ends_with(ExtReport) &&
         std::all_of(name.begin(), name.begin() + kStampDigits, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

CoderSession::CoderSession(CoderWindow& window, plat::IDialogs& dialogs)
    : window_(window), dialogs_(dialogs), engineWindow_(window, dialogs, window) {}

template <class Body>
bool CoderSession::Guarded(Body&& body) {
  // Any exception, standard or not, ends the body where it stands, shows one message and yields
  // false; state the body already changed stays changed.
  try {
    body();
    return true;
  } catch (const std::exception& e) {
    dialogs_.ShowMessage(e.what());
  } catch (...) {
    dialogs_.ShowMessage("An unexpected error ended the operation.");
  }
  return false;
}

bool CoderSession::ProjectOpen() const { return ParamsLoaded && ClassificationLoaded && DataLoaded; }

// Beyond an open project, both indices must lie inside Respondents, Variables and the current
// respondent's own answers, so the handlers below index them without further checks.
bool CoderSession::CaseShown() const {
  return ProjectOpen() && CurrentRecord >= 0 && CurrentRecord < Respondents.Count() && CurrentOccupation >= 0 &&
         CurrentOccupation < static_cast<int32_t>(Variables.size()) &&
         CurrentOccupation < CurrentRespondent().Occupations.Count();
}

// ---- Open project ----

void CoderSession::mainMenuDaneClick() {
  // The data step's progress text lets input run: a second click then waits for nothing.
  if (opening_ || ProjectOpen()) return;
  // opening_ is cleared after Guarded returns, and Guarded catches every exception, so an error
  // cannot leave the flag set.
  opening_ = true;
  Guarded([&] {
    // A cancelled or failed step ends the chain; the next click starts again at that step and
    // keeps the steps before it.
    if (!ParamsLoaded && !OpenParameters()) return;
    if (!ClassificationLoaded && !OpenClassification()) return;
    if (!DataLoaded && !OpenData()) return;
    CompleteOpening();
  });
  opening_ = false;
}

bool CoderSession::OpenParameters() {
  window_.ReportLine(UiText(54));
  window_.ReportLine(" ");
  // Each attempt, including one repeated after a cancel, restarts SessionStart and writes the
  // header lines again.
  SessionStart = plat::Now();
  window_.ReportLine("*** " + common::DateTimeStamp(SessionStart));
  window_.ReportLine(UiText(55));
  std::string chosen = parametersChoice_;
  if (!dialogs_.OpenFile("Open a coding parameters file", "parameter files (*.zpa)|*.ZPA", std::string(), chosen))
    return false;
  // The choice is remembered even when it is refused below, so the next dialog opens at it.
  parametersChoice_ = chosen;
  const std::string name = plat::ExtractFileName(chosen);
  // Example: "wave.2.zpa" holds two dots and is refused, because the project name would become
  // "wave". A name with one dot or none passes, since find and rfind then agree.
  if (HasInnerDot(name)) {
    dialogs_.ShowMessage("The coding parameters file \"" + name + "\" cannot be opened: its name holds a \".\" "
                         "before the extension, and the project would be read from \"" +
                         name.substr(0, name.find('.')) + std::string(ExtParameters) +
                         "\" instead. Rename the file so that its only \".\" stands before the extension.");
    return false;
  }
  ProjectDir = plat::ExtractFilePath(chosen);
  ProjectName = name.substr(0, name.find('.'));
  // A failed read shows the error page and leaves ParamsLoaded unset, so the next click asks for a
  // parameters file again.
  if (!ReadCodingParameters(engineWindow_)) {
    window_.ShowPage(Page::ErrorMessages);
    return false;
  }
  ParamsLoaded = true;
  return true;
}

bool CoderSession::OpenClassification() {
  std::string chosen;
  if (!dialogs_.OpenFile("Open a classification file", "classification files (*.clf)|*.CLF", ProjectDir, chosen))
    return false;
  // DataFileName holds the classification file's path until ReadDataStep sets it to the data
  // file's base name.
  DataFileName = chosen;
  if (!ReadClassificationFile(chosen, window_, window_)) {
    window_.ShowPage(Page::ErrorMessages);
    return false;
  }
  ClassificationLoaded = true;
  return true;
}

bool CoderSession::OpenData() {
  // Whatever ends this step short, a refusal, a fault or an error raised, the status bar names
  // no file that is not being read.
  struct ClearUnlessRead {
    CoderWindow& window;
    bool read = false;
    // The destructor also runs when ReadDataStep throws, before Guarded catches the exception;
    // read is then still false, so the progress text is cleared.
    ~ClearUnlessRead() {
      if (!read) window.ShowProgress(std::string());
    }
  } status{window_};
  status.read = ReadDataStep();
  return status.read;
}

bool CoderSession::ReadDataStep() {
  std::string chosen;
  if (!dialogs_.OpenFile("Open an input data file", "data files (*.dat)|*.DAT", ProjectDir, chosen)) return false;
  // Every file of the project is read from and written to the parameters file's folder.
  const std::string folder = plat::ExtractFilePath(chosen);
  // A bare name without a folder passes; an empty ProjectDir is compared as the current folder
  // "./".
  if (!folder.empty() && !plat::SameFile(folder, ProjectDir.empty() ? "./" : ProjectDir)) {
    dialogs_.ShowMessage("The data file \"" + chosen + "\" lies outside the folder of the coding parameters file, " +
                         ProjectDir + ". Every file of a coding project is read from and written to that folder: "
                         "put the data file there and open it from there.");
    return false;
  }
  const std::string name = plat::ExtractFileName(chosen);
  const size_t dot = name.find('.');
  // The name is cut at its first dot: "survey.dat" gives "survey" and ".dat", and a name without a
  // dot gives an empty extension.
  DataFileName = name.substr(0, dot);
  DataFileExt = dot == std::string::npos ? std::string() : name.substr(dot);
  if (!ReadInputData(engineWindow_)) return false;
  DataLoaded = true;
  return true;
}

void CoderSession::CompleteOpening() {
  LoadNotepad();
  window_.ShowPage(Page::Coding);
  ShowCodingProgress(window_, CodedCount, TotalToCode);
  // Dane is hidden after opening. The coding page is already in front, so Kodowanie is hidden too,
  // and the five items of an open project appear.
  window_.SetMenuItemVisible(MenuItem::Dane, false);
  window_.SetMenuItemVisible(MenuItem::Kodowanie, false);
  for (MenuItem item : {MenuItem::Notatnik, MenuItem::Raport, MenuItem::Opcje, MenuItem::Zapisz, MenuItem::Znajdz})
    window_.SetMenuItemVisible(item, true);
  // When all answers are coded this only shows a message; the project stays open.
  GoFirstNotCoded(window_, dialogs_);
}

// ---- Save, exit, report, notepad ----

void CoderSession::mainMenuZapiszClick() {
  if (ProjectOpen()) Guarded([&] { SaveWorkingFile(engineWindow_); });
}

// Without an open project the window closes without questions.
void CoderSession::FormCloseQuery(bool& CanClose) { CanClose = !ProjectOpen() || ConfirmExit(); }

void CoderSession::mainMenuZakonczClick() {
  if (!ProjectOpen() || ConfirmExit()) window_.Terminate();
}

bool CoderSession::ConfirmExit() {
  bool confirmed = false;
  // An exception inside the dialogs leaves confirmed false, so the program stays open.
  Guarded([&] { confirmed = ExitDialog(); });
  return confirmed;
}

bool CoderSession::ExitDialog() {
  if (dialogs_.MessageBox("Exit coding session?", std::string(), MsgButtons::YesNoCancel) != MsgAnswer::Yes)
    return false;
  // Only Yes and No go on: Cancel, Escape or a closed box keep the program open.
  bool declined = false;
  // The working-file question comes only when ResultsChanged is set; answering No also skips the
  // final output question.
  if (ResultsChanged) {
    switch (dialogs_.MessageBox("Save cases already coded into a working file?", std::string(),
                                MsgButtons::YesNoCancel)) {
      case MsgAnswer::Yes: SaveWorkingFile(engineWindow_); break;
      case MsgAnswer::No: declined = true; break;
      default: return false;
    }
  }
  // The final output question needs results, changed or saved in a working file, and a working
  // file the coder did not decline.
  if (!declined && (ResultsChanged || WorkingFileSaved)) {
    switch (dialogs_.MessageBox("Save data and documentation into a final output file?", std::string(),
                                MsgButtons::YesNoCancel)) {
      case MsgAnswer::Yes: WriteFinalOutput(engineWindow_); break;
      case MsgAnswer::No: break;
      default: return false;
    }
  }
  if (NotepadChanged && dialogs_.Confirm("Save the notepad content?")) SaveNotepad();
  // These two use Confirm, so no answer to them cancels the exit.
  if (dialogs_.Confirm("Save the session report?")) FinishSessionReport();
  return true;
}

void CoderSession::FinishSessionReport() {
  int32_t respondents = 0, applicable = 0, notCoded = 0;
  CountCases(respondents, applicable, notCoded);
  // The answers coded now, minus those coded at the start: 120 applicable with 30 not coded and 50
  // coded at the start gives 40.
  const int64_t n = static_cast<int64_t>(applicable) - notCoded - CodedAtStart;
  SessionEnd = plat::Now();
  const std::vector<std::string> block = {
      " ",
      "*** " + common::DateTimeStamp(SessionEnd),
      UiText(56),
      SessionLasted(SessionEnd - SessionStart),
      Num(n) + " " + (n == 1 ? "occupation was" : "occupations were") + " coded during the session.",
  };
  std::vector<std::string> lines = window_.ReportPageLines();
  lines.insert(lines.end(), block.begin(), block.end());
  // Each report has a name of its own, so no later save of the same name would clear what a
  // save cut short in an earlier minute left.
  plat::RemoveStaleTemporaries(ProjectDir, IsSessionReportName);
  // A write that throws reaches ConfirmExit's Guarded, so the exit is refused and the program
  // stays open.
  plat::WriteAllLines(ProjectDir + common::CompactTimeStamp(SessionEnd) + std::string(ExtReport), lines);
  // Only a written report gets the block: a failed write and a second exit do not repeat it.
  for (const std::string& line : block) window_.ReportLine(line);
}

void CoderSession::LoadNotepad() {
  // The notepad file is named after DataFileName, so loading must follow the data step;
  // CompleteOpening calls it only then.
  const std::string path = plat::ResolveExistingFile(ProjectDir + DataFileName + std::string(ExtNotepad));
  if (!plat::PathExists(path)) return;
  std::vector<std::string> lines;
  try {
    lines = plat::ReadAllLines(path);
  } catch (const std::exception& e) {
    // A read failure is only reported; the notepad page keeps its content and NotepadChanged is
    // left as it was.
    window_.ReportLine("Notepad content could not be read-in (" + std::string(e.what()) + ")");
    return;
  }
  window_.SetNotepadLines(lines);
  window_.ReportLine(UiText(69) + " " + path);
  // Cleared after the lines are put in, so loaded text counts as unchanged.
  NotepadChanged = false;
}

void CoderSession::SaveNotepad() {
  plat::WriteAllLines(plat::ResolveExistingFile(ProjectDir + DataFileName + std::string(ExtNotepad)),
                      window_.NotepadLines());
}

void CoderSession::RichEdit13Change() { NotepadChanged = true; }

// ---- Pages ----

void CoderSession::mainMenuKodowanieClick() {
  // Kodowanie is offered only while another page is in front.
  window_.ShowPage(Page::Coding);
  window_.SetMenuItemVisible(MenuItem::Kodowanie, false);
}

void CoderSession::mainMenuNotatnikClick() {
  window_.ShowPage(Page::Notepad);
  window_.SetMenuItemVisible(MenuItem::Kodowanie, true);
}

void CoderSession::mainMenuOpcjeClick() {
  window_.ShowPage(Page::Options);
  window_.SetMenuItemVisible(MenuItem::Kodowanie, true);
}

void CoderSession::mainMenuRaportClick() {
  window_.ShowPage(Page::Report);
  window_.SetMenuItemVisible(MenuItem::Kodowanie, true);
}

// ---- Navigation ----

void CoderSession::mainMenuZnajdzClick() {
  if (!CaseShown()) return;
  Guarded([&] {
    // Below 1, UiText(71) is shown instead of GoFirstNotCoded's fallback; the coding page comes
    // forward either way.
    if (CountOccupations() < 1)
      dialogs_.ShowMessage(UiText(71));
    else
      GoFirstNotCoded(window_, dialogs_);
    window_.ShowPage(Page::Coding);
  });
}

void CoderSession::BitBtn1Click() {
  if (CaseShown()) Guarded([&] { GoNextOccupation(window_, dialogs_); });
}

void CoderSession::BitBtn2Click() {
  if (CaseShown()) Guarded([&] { GoPrevOccupation(window_, dialogs_); });
}

void CoderSession::BitBtn3Click() {
  if (CaseShown()) Guarded([&] { GoNextRecord(window_, dialogs_); });
}

void CoderSession::BitBtn4Click() {
  if (CaseShown()) Guarded([&] { GoPrevRecord(window_, dialogs_); });
}

void CoderSession::ComboBox1Change() {
  if (!CaseShown()) return;
  Guarded([&] {
    const int32_t entry = window_.SelectedRespondentEntry();
    // An entry outside the listed respondents puts the selection back on the current respondent
    // and changes nothing else.
    if (entry < 0 || entry >= ListedRespondents.Count()) {
      SelectCurrentRespondentEntry();
      return;
    }
    // Only the respondent changes; CurrentOccupation is kept, so the same variable is shown for
    // the new respondent.
    CurrentRecord = ListedRespondents.Indices()[static_cast<size_t>(entry)];
    ShowCurrentCase(window_);
  });
}

void CoderSession::ComboBox1Enter(const std::string& typedText) {
  if (!CaseShown()) return;
  // The typed id picks the entry. ComboBox1Change then moves to it, or puts back the current
  // respondent when the entry is out of range.
  window_.SelectRespondentEntry(ListedRespondents.FindId(typedText));
  ComboBox1Change();
}

void CoderSession::ComboBox1Exit() { SelectCurrentRespondentEntry(); }

void CoderSession::SelectCurrentRespondentEntry() {
  window_.SelectRespondentEntry(CaseShown() ? ListedRespondents.EntryOf(CurrentRecord) : -1);
}

void CoderSession::RadioGroup1Click() {
  const int index = window_.RadioGroup1Index();
  // Choosing the same option again does nothing. Otherwise the chooser list is rebuilt, taking in
  // respondents without applicable answers only at index 1.
  if (index == ShowNotApplicable) return;
  Guarded([&] {
    ShowNotApplicable = index;
    ListedRespondents.Build(ShowNotApplicable == 1);
    window_.ShowRespondents(ListedRespondents.Indices());
  });
}

void CoderSession::RadioGroup2Click() {
  const int index = window_.RadioGroup2Index();
  if (index != NavigationMode) NavigationMode = index;
}

// ---- Coding actions ----

void CoderSession::BitBtn5Click() { CodingAction(Action::Code); }
void CoderSession::Button1Click() { CodingAction(Action::NotApplicable); }
void CoderSession::Button2Click() { CodingAction(Action::Missing); }
void CoderSession::Button3Click() { CodingAction(Action::Repeat); }
void CoderSession::Button4Click() { CodingAction(Action::Cancel); }

void CoderSession::CodingAction(Action action) {
  if (!CaseShown()) return;
  Guarded([&] {
    // Code needs a chosen category and says so when there is none; Repeat without a remembered
    // category returns quietly.
    if (action == Action::Code && !CategoryChosen()) {
      dialogs_.ShowMessage("No category selected");
      return;
    }
    if (action == Action::Repeat && (LastCode.empty() || lastCategory_ < 0 || lastCategory_ >= Categories.Count()))
      return;

    TOsoba& person = CurrentRespondent();
    TZawod& answer = person.Occupations[static_cast<size_t>(CurrentOccupation)];
    const bool hadCode = answer.HasCode();
    const bool heldNotApplicable = hadCode && answer.Code() == NotApplicableCode;
    // The counters count the answers inside the total: the applicable ones, and those that the
    // coder marked not applicable from inside it. Each action moves its answer between those
    // states, so Total - Coded stays the number of answers to code and Coded the coded ones.
    const int64_t key = static_cast<int64_t>(CurrentRecord) * static_cast<int64_t>(Variables.size()) +
                        CurrentOccupation;
    // key names one answer: with 10 variables, respondent 3's answer 2 is 32. An answer is inside
    // the total when it is applicable, or when the coder marked it not applicable earlier.
    const bool inTotalBefore = answer.Applicable || markedNotApplicable_.count(key) > 0;
    bool changed = true;

    // Code, Missing and Repeat all make the answer applicable, and its respondent with it,
    // whatever they were before.
    auto assign = [&](auto set) {
      set();
      answer.Applicable = true;
      person.HasApplicable = true;
    };
    switch (action) {
      case Action::Code:
        assign([&] { answer.SetCategory(SelectedCategory); });
        lastCategory_ = SelectedCategory;
        LastCode = Categories.Objects(SelectedCategory)->Code;
        LastCodeLabel = Categories.Objects(SelectedCategory)->Name;
        window_.SetLastCode(LastCode, LastCodeLabel);
        break;
      case Action::NotApplicable:
        // Marking an answer that already holds the not-applicable code changes nothing and moves
        // no counter.
        if (heldNotApplicable) {
          changed = false;
          break;
        }
        answer.SetNotApplicable();
        answer.Applicable = false;
        // This may have been the respondent's only applicable answer, so its flag is recomputed
        // rather than cleared.
        person.UpdateHasApplicable();
        break;
      case Action::Missing:
        assign([&] { answer.SetMissing(); });
        break;
      case Action::Repeat:
        assign([&] { answer.SetCategory(lastCategory_); });
        break;
      case Action::Cancel:
        // Cancel on an answer without a code is no change; otherwise the answer goes back to
        // applicable and uncoded.
        if (!hadCode) {
          changed = false;
          break;
        }
        answer.ClearCode();
        answer.Applicable = true;
        person.HasApplicable = true;
        break;
    }
    // Once inside the total, an answer stays there even when it is now not applicable; the set
    // keeps such answers, so later actions still find them inside.
    const bool inTotalAfter = answer.Applicable || inTotalBefore;
    if (!answer.Applicable && inTotalAfter)
      markedNotApplicable_.insert(key);
    else
      markedNotApplicable_.erase(key);
    const int32_t codedBefore = CodedCount;
    // Example: coding an applicable answer without a code leaves TotalToCode as it was and adds 1
    // to CodedCount. Coding an answer that was not applicable from the data, and never marked,
    // adds 1 to both.
    TotalToCode += static_cast<int32_t>(inTotalAfter) - static_cast<int32_t>(inTotalBefore);
    CodedCount += static_cast<int32_t>(inTotalAfter && answer.HasCode()) - static_cast<int32_t>(inTotalBefore && hadCode);
    CodedCount = std::max(CodedCount, 0);
    // The progress text is redrawn only when the coded count rose or a code was cancelled.
    const bool showProgress = CodedCount > codedBefore || (action == Action::Cancel && changed);
    // Code, Missing and Repeat count as changes even when they write the code the answer already
    // had.
    if (changed) {
      AnswersToCode.Update(CurrentRecord, CurrentOccupation);
      ResultsChanged = true;
    }
    // The progress text lets input run: everything above is done before it.
    if (showProgress) ShowCodingProgress(window_, CodedCount, TotalToCode);
    MoveAfterAction();
  });
}

void CoderSession::MoveAfterAction() {
  if (!CaseShown()) return;
  bool moved = false;
  // Mode 0 goes to the next answer to code and mode 1 to the next one of the same variable; any
  // other mode stays on the answer just handled.
  if (NavigationMode == 0)
    moved = GoNextNotCoded(window_, dialogs_);
  else if (NavigationMode == 1)
    moved = GoNextNotCodedInField(window_, dialogs_);
  // When the case stays, by mode or after a run-off, the boxes must still show its new code and
  // label.
  if (moved) return;
  const TZawod& answer = CurrentAnswer();
  window_.SetCodeBox(std::string(answer.Code()));
  window_.SetLabelBox(std::string(answer.CodeLabel()));
}

// ---- Key words and category choice ----

void CoderSession::Edit1Change() {
  Guarded([&] { keywords::Edit1Change(window_); });
}

void CoderSession::Edit3Change() {
  Guarded([&] { keywords::Edit3Change(window_); });
}

void CoderSession::CheckBox1Click() {
  Guarded([&] { keywords::CheckBox1Click(window_); });
}

void CoderSession::RichEdit1SelectionChange(const std::string& selectedText) {
  Guarded([&] { keywords::RichEdit1SelectionChange(window_, selectedText); });
}

void CoderSession::ListBox1Click() {
  const int item = window_.PreSelectedItem();
  // Pre-selected rows line up with PreSelected entries; a row outside it, or a category index out
  // of range, is ignored.
  if (item < 0 || static_cast<size_t>(item) >= PreSelected.size()) return;
  const int32_t category = PreSelected[static_cast<size_t>(item)].CategoryIndex;
  if (category < 0 || category >= Categories.Count()) return;
  SelectedCategory = category;
  window_.ShowPreSelectedDescription(Categories.Objects(category)->Description);
}

void CoderSession::ListBox2Click() {
  const int item = window_.CategoryItem();
  // In the full list, the row number is the category index.
  if (item < 0 || item >= Categories.Count()) return;
  SelectedCategory = item;
  window_.ShowCategoryDescription(Categories.Objects(item)->Description);
}

void CoderSession::PageControl2Change() {
  // When the tabs are switched, the chosen category follows to the page now in front.
  if (!CategoryChosen()) return;
  const TKat& kat = *Categories.Objects(SelectedCategory);
  if (window_.FullClassificationInFront()) {
    window_.SelectCategoryItem(SelectedCategory);
    // The chosen category in the middle of the visible rows.
    const int rows = window_.CategoryListHeight() / ListRowHeight;
    window_.SetCategoryListTopRow(std::max(0, SelectedCategory - rows / 2));
    window_.ShowCategoryDescription(kat.Description);
    return;
  }
  auto listed = std::find_if(PreSelected.begin(), PreSelected.end(),
                             [](const TIndeks& entry) { return entry.CategoryIndex == SelectedCategory; });
  // A category chosen in the full list and missing from the pre-selection is added to both the
  // list and PreSelected, keeping their rows aligned.
  if (listed == PreSelected.end()) {
    window_.AppendPreSelectedLine(kat.Code + " " + kat.Name);
    PreSelected.emplace_back(SelectedCategory);
    listed = PreSelected.end() - 1;
  }
  window_.SelectPreSelectedItem(static_cast<int>(listed - PreSelected.begin()));
  window_.ShowPreSelectedDescription(kat.Description);
}

}  // namespace coder
