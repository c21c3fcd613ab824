// The current case (answer CurrentOccupation of respondent CurrentRecord), its display on the
// coding page, and every walk from case to case. Keeps no state of its own: it works on the
// session state, Respondents, Variables, ListedRespondents and AnswersToCode.
//
// A walk that finds a case makes it current and shows it (ShowCurrentCase) and returns true;
// one that runs off the data shows its message and changes nothing else, returning false.
#pragma once

#include <cstdint>

namespace plat {
class IDialogs;
}

namespace coder {

class CoderWindow;

// Rebuilds the coding page for the current case: pre-selected page in front and emptied, no
// category chosen, the respondent's chooser entry, key words reset, the variable's name, the
// code and label, and the information boxes that have a text.
void ShowCurrentCase(CoderWindow& window);
// Answers to code (applicable, without a code) over all respondents.
int32_t CountOccupations();

// The first answer to code; when there is none, the first applicable answer, and then the
// message that all cases are coded. True when an answer to code was found.
bool GoFirstNotCoded(CoderWindow& window, plat::IDialogs& dialogs);
// The next answer to code after the current one, in answer order.
bool GoNextNotCoded(CoderWindow& window, plat::IDialogs& dialogs);
// The next answer to code of the current variable in a later respondent.
bool GoNextNotCodedInField(CoderWindow& window, plat::IDialogs& dialogs);
// The next or previous reachable answer in answer order.
bool GoNextOccupation(CoderWindow& window, plat::IDialogs& dialogs);
bool GoPrevOccupation(CoderWindow& window, plat::IDialogs& dialogs);
// The answer of the current variable in the next or previous reachable respondent, when it is
// reachable itself.
bool GoNextRecord(CoderWindow& window, plat::IDialogs& dialogs);
bool GoPrevRecord(CoderWindow& window, plat::IDialogs& dialogs);

// The messages of the walks that run off the data.
inline constexpr const char* AllCodedMessage = "All cases are already coded";
inline constexpr const char* NoneAfterThisMessage =
    "No further cases after this one are not-coded; use Find non-coded for those before it";
// The current answer is the only one left to code.
inline constexpr const char* OnlyThisOneLeftMessage = "No further cases after this one are not-coded";
inline constexpr const char* NoneInFieldMessage = "No further cases within this field are not-coded";
inline constexpr const char* LastOccupationMessage = "This is the last occupation in data file";
inline constexpr const char* FirstOccupationMessage = "This is the first occupation in data file";
inline constexpr const char* LastRecordMessage = "This is the last data record in data file";
inline constexpr const char* FirstRecordMessage = "This is the first data record in data file";

}  // namespace coder
