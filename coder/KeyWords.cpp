/*
 * Applies the key-word rules to the window's current controls. Handlers read Edit1, Edit3 and
 * CheckBox1 back from the window; setters compare before writing, so an unchanged value runs
 * nothing and a changed one runs the same rule as the user's edit, which the window does not run
 * for program changes.
 */
#include "coder/KeyWords.h"

#include "coder/CoderWindow.h"
#include "coding/Categories.h"
#include "platform/AnsiString.h"

namespace coder::keywords {

namespace {

// The two words joined by one blank: "cook" and "salon" give "cook salon".
std::string BothWords(const CoderWindow& window) { return window.Edit1Text() + " " + window.Edit3Text(); }

}  // namespace

void Edit1Change(CoderWindow& window) {
  const std::string first = window.Edit1Text();
  if (!first.empty()) coding::SearchKeyWords(first, window);
}

void Edit3Change(CoderWindow& window) {
  if (!window.Edit3Text().empty()) coding::SearchKeyWords(BothWords(window), window);
}

void CheckBox1Click(CoderWindow& window) {
  if (window.CheckBox1Checked()) {
    window.SetEdit1Enabled(false);
    // Emptying Edit3 through SetEdit3 runs Edit3Change, which searches nothing for empty text.
    SetEdit3(window, std::string());
    window.SetEdit3Enabled(true);
    return;
  }
  window.SetEdit1Enabled(true);
  SetEdit3(window, std::string());
  window.SetEdit3Enabled(false);
  Edit1Change(window);
}

void RichEdit1SelectionChange(CoderWindow& window, const std::string& selectedText) {
  // The search below runs even when the text equals what the edit box held, so selecting the same
  // text again repeats it.
  const std::string t = plat::Trim(selectedText);
  if (window.CheckBox1Checked()) {
    SetEdit3(window, t);
    coding::SearchKeyWords(BothWords(window), window);
  } else {
    SetEdit1(window, t);
    coding::SearchKeyWords(window.Edit1Text(), window);
  }
}

void SetEdit1(CoderWindow& window, const std::string& text) {
  // An unchanged text returns early, so no search runs twice for one value.
  if (window.Edit1Text() == text) return;
  window.SetEdit1Text(text);
  Edit1Change(window);
}

void SetEdit3(CoderWindow& window, const std::string& text) {
  if (window.Edit3Text() == text) return;
  window.SetEdit3Text(text);
  Edit3Change(window);
}

void SetCheckBox1(CoderWindow& window, bool checked) {
  if (window.CheckBox1Checked() == checked) return;
  window.SetCheckBox1Checked(checked);
  CheckBox1Click(window);
}

}  // namespace coder::keywords
