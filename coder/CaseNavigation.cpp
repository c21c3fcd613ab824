/*
 * Moves the current case, answer CurrentOccupation of respondent CurrentRecord, through the data
 * and redraws the coding page for it. The step helpers move a local (r, v) pair either in answer
 * order or by respondent, and pass over respondents that the given test rejects. The walks repeat
 * these steps until they find a reachable answer. Only then is the pair written into the session
 * state, through MakeCurrent. The walks to answers still to code ask AnswersToCode instead, which
 * ToCode rebuilds first whenever it no longer fits the data. Reachability turns on
 * ShowNotApplicable: at 1 every respondent and answer counts, otherwise only applicable ones.
 */
#include "coder/CaseNavigation.h"

#include <string>

#include "coder/CoderWindow.h"
#include "coder/KeyWords.h"
#include "coding/AnswersToCode.h"
#include "coding/Categories.h"
#include "coding/CodingProject.h"
#include "coding/DataFiles.h"
#include "coding/ListedRespondents.h"
#include "platform/Dialogs.h"

namespace coder {

using namespace coding;

namespace {

const TZawod& Answer(int32_t r, int32_t v) {
  return Respondents[static_cast<size_t>(r)].Occupations[static_cast<size_t>(v)];
}

// With ShowNotApplicable at 1 every respondent is reachable; otherwise only those with at least
// one applicable answer.
bool RespondentReachable(int32_t r) {
  return ShowNotApplicable == 1 || Respondents[static_cast<size_t>(r)].HasApplicable;
}
bool AnswerReachable(int32_t r, int32_t v) { return ShowNotApplicable == 1 || Answer(r, v).Applicable; }

// The index follows the answers from the data read on; a list of other sizes means data that
// were put in place some other way, which it then describes afresh.
const TToCodeIndex& ToCode() {
  if (!AnswersToCode.Fits()) AnswersToCode.Build();
  return AnswersToCode;
}

// The three kinds of step. Each moves (r, v) and returns false when it runs off the data;
// respondents are passed over only when a step enters them.
template <class PassOver>
bool StepForward(int32_t& r, int32_t& v, PassOver passOver) {
  // Example with three variables: (4, 1) becomes (4, 2). (4, 2) becomes (5, 0), or answer 0 of a
  // later respondent when respondent 5 is passed over.
  if (++v < static_cast<int32_t>(Variables.size())) return true;
  v = 0;
  for (++r; r < Respondents.Count() && passOver(r); ++r) {
  }
  return r < Respondents.Count();
}

template <class PassOver>
bool StepBackward(int32_t& r, int32_t& v, PassOver passOver) {
  // Going back from answer 0 lands on the last variable of the previous respondent not passed
  // over: (5, 0) becomes (4, 2) with three variables.
  if (--v >= 0) return true;
  v = static_cast<int32_t>(Variables.size()) - 1;
  for (--r; r >= 0 && passOver(r); --r) {
  }
  return r >= 0;
}

template <class PassOver>
bool StepRespondent(int32_t& r, int direction, PassOver passOver) {
  // direction is +1 or -1; the loop stops at the first respondent not passed over, or just outside
  // 0 .. Count - 1.
  for (r += direction; r >= 0 && r < Respondents.Count() && passOver(r); r += direction) {
  }
  return r >= 0 && r < Respondents.Count();
}

void MakeCurrent(int32_t r, int32_t v, CoderWindow& window) {
  CurrentRecord = r;
  CurrentOccupation = v;
  ShowCurrentCase(window);
}

bool RunOff(const char* message, plat::IDialogs& dialogs) {
  dialogs.ShowMessage(message);
  return false;
}

enum class Direction { Forward, Backward };

// The walks of the four navigation buttons: the next reachable answer by answer order, or of
// the current variable by respondent.
bool WalkOccupations(Direction direction, const char* message, CoderWindow& window,
                     plat::IDialogs& dialogs) {
  // The walk works on copies, so running off the data leaves CurrentRecord and CurrentOccupation
  // as they were.
  int32_t r = CurrentRecord, v = CurrentOccupation;
  auto notReachable = [](int32_t k) { return !RespondentReachable(k); };
  for (;;) {
    const bool stepped = direction == Direction::Forward ? StepForward(r, v, notReachable)
                                                         : StepBackward(r, v, notReachable);
    if (!stepped) return RunOff(message, dialogs);
    // Stepping passes over unreachable respondents only; an unreachable answer inside a reachable
    // respondent is skipped here by stepping again.
    if (AnswerReachable(r, v)) break;
  }
  MakeCurrent(r, v, window);
  return true;
}

bool WalkRecords(int direction, const char* message, CoderWindow& window, plat::IDialogs& dialogs) {
  int32_t r = CurrentRecord;
  const int32_t v = CurrentOccupation;
  auto notReachable = [](int32_t k) { return !RespondentReachable(k); };
  for (;;) {
    if (!StepRespondent(r, direction, notReachable)) return RunOff(message, dialogs);
    // When this variable's answer is not reachable in the respondent found, the walk goes on to
    // the next respondent, never to another variable.
    if (AnswerReachable(r, v)) break;
  }
  MakeCurrent(r, v, window);
  return true;
}

}  // namespace

// The pre-selection is emptied both in the window and in PreSelected, so list rows and PreSelected
// entries stay index-aligned for ListBox1Click.
void ShowCurrentCase(CoderWindow& window) {
  window.ShowPreSelectedPage();
  window.ClearPreSelectedList();
  PreSelected.clear();
  window.DeselectCategoryList();
  window.ClearPreSelectedDescription();
  window.ClearCategoryDescription();
  SelectedCategory = -1;
  window.SelectRespondentEntry(ListedRespondents.EntryOf(CurrentRecord));

  keywords::SetEdit1(window, std::string());
  keywords::SetCheckBox1(window, false);
  keywords::SetEdit3(window, std::string());

  const TDokumZaw& variable = *Variables[static_cast<size_t>(CurrentOccupation)];
  const TOsoba& person = Respondents[static_cast<size_t>(CurrentRecord)];
  const TZawod& answer = Answer(CurrentRecord, CurrentOccupation);
  window.SetVariableName(variable.Name);
  window.SetCodeBox(std::string(answer.Code()));
  window.SetLabelBox(std::string(answer.CodeLabel()));
  // Boxes are numbered from 1, and FieldText is read at the same number; a box with an empty field
  // value is hidden, so it shows no text from the previous case.
  for (int n = 1; n <= InfoBoxCount; ++n) {
    const std::string_view value = person.FieldValue(static_cast<size_t>(CurrentOccupation), n);
    if (value.empty())
      window.HideInfoBox(n);
    else
      window.ShowInfoBox(n, std::string(value), variable.FieldText[static_cast<size_t>(n)]);
  }
}

int32_t CountOccupations() { return ToCode().Count(); }

bool GoFirstNotCoded(CoderWindow& window, plat::IDialogs& dialogs) {
  // (0, -1) stands before the first answer, as StepForward below shows by turning it into (0, 0).
  int32_t r = 0, v = -1;
  if (ToCode().NextInAnswerOrder(r, v)) {
    MakeCurrent(r, v, window);
    return true;
  }
  // Every answer is coded: the first applicable one, passing over respondents without any.
  r = 0;
  v = -1;
  auto none = [](int32_t k) { return !Respondents[static_cast<size_t>(k)].HasApplicable; };
  bool found = false;
  while (!found && !Respondents.empty() && StepForward(r, v, none)) found = Answer(r, v).Applicable;
  if (found) MakeCurrent(r, v, window);
  // The message comes whether or not an applicable answer was found, and the result is false
  // either way.
  dialogs.ShowMessage(AllCodedMessage);
  return false;
}

bool GoNextNotCoded(CoderWindow& window, plat::IDialogs& dialogs) {
  int32_t r = CurrentRecord, v = CurrentOccupation;
  const TToCodeIndex& index = ToCode();
  if (!index.NextInAnswerOrder(r, v)) {
    // Nothing after this one: say what is left, those before it or this one alone.
    const bool currentToCode = index.IsToCode(CurrentRecord, CurrentOccupation);
    // Example: three answers to code, the current one among them, leaves 2 before it and gives the
    // message pointing to Find non-coded. The current answer alone gives OnlyThisOneLeftMessage,
    // and none gives AllCodedMessage.
    const int32_t before = index.Count() - (currentToCode ? 1 : 0);
    return RunOff(before > 0 ? NoneAfterThisMessage : currentToCode ? OnlyThisOneLeftMessage : AllCodedMessage,
                  dialogs);
  }
  MakeCurrent(r, v, window);
  return true;
}

bool GoNextNotCodedInField(CoderWindow& window, plat::IDialogs& dialogs) {
  int32_t r = CurrentRecord;
  // Only the respondent moves; the same variable's answer is sought in later respondents.
  if (!ToCode().NextInField(r, CurrentOccupation)) return RunOff(NoneInFieldMessage, dialogs);
  MakeCurrent(r, CurrentOccupation, window);
  return true;
}

bool GoNextOccupation(CoderWindow& window, plat::IDialogs& dialogs) {
  return WalkOccupations(Direction::Forward, LastOccupationMessage, window, dialogs);
}

bool GoPrevOccupation(CoderWindow& window, plat::IDialogs& dialogs) {
  return WalkOccupations(Direction::Backward, FirstOccupationMessage, window, dialogs);
}

bool GoNextRecord(CoderWindow& window, plat::IDialogs& dialogs) {
  return WalkRecords(+1, LastRecordMessage, window, dialogs);
}

bool GoPrevRecord(CoderWindow& window, plat::IDialogs& dialogs) {
  return WalkRecords(-1, FirstRecordMessage, window, dialogs);
}

}  // namespace coder
