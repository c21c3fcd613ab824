// The key-word rules of the coding page: the first word in Edit1, the second in Edit3 once
// CheckBox1 "2nd" is checked, and text selected in a box of the current case. Each search
// lists its categories on the pre-selected page (SearchKeyWords).
#pragma once

#include <string>

namespace coder {

class CoderWindow;

namespace keywords {

// Edit1 changed: a search with its text when it is not empty.
void Edit1Change(CoderWindow& window);
// Edit3 changed: a search with both words when it is not empty.
void Edit3Change(CoderWindow& window);
// CheckBox1 changed: checked disables Edit1 and empties and enables Edit3; unchecked enables
// Edit1, empties and disables Edit3 and searches with the first word when there is one.
void CheckBox1Click(CoderWindow& window);
// Text selected in one of the fifteen boxes of the coding page goes, trimmed, into Edit1 (or
// Edit3 with "2nd" checked), and the search runs.
void RichEdit1SelectionChange(CoderWindow& window, const std::string& selectedText);

// The program's changes of the controls; each runs the control's rule when its value changes,
// as the user's change would.
void SetEdit1(CoderWindow& window, const std::string& text);
void SetEdit3(CoderWindow& window, const std::string& text);
void SetCheckBox1(CoderWindow& window, bool checked);

}  // namespace keywords
}  // namespace coder
