#include "FakeCoderWindow.h"

#include <utility>

#include "coding/DataFiles.h"

namespace coder_test {

using coder::MenuItem;

FakeCoderWindow::FakeCoderWindow() {
  // The menu bar at start: "Open &project" among the items that change.
  for (MenuItem item : {MenuItem::Kodowanie, MenuItem::Notatnik, MenuItem::Raport, MenuItem::Opcje,
                        MenuItem::Znajdz, MenuItem::Zapisz})
    menu[item] = false;
  menu[MenuItem::Dane] = true;
}

void FakeCoderWindow::ShowProgress(const std::string& text) {
  sink.ShowProgress(text);
  log.push_back("progress " + text);
  // The callback is taken out and reset to null before it runs, so it fires only once, and a
  // ShowProgress call made inside it cannot run it again.
  if (pendingInput) std::exchange(pendingInput, nullptr)();
}

void FakeCoderWindow::ClearPreSelectedList() {
  preSelected.clear();
  preSelectedItem = -1;
  ++preSelectedClears;
}

void FakeCoderWindow::ShowRespondents(const std::vector<int32_t>& l) {
  listed = l;
  ++respondentLists;
  // A new list drops any selection and edit text, so an ID shows only after a later
  // SelectRespondentEntry call.
  respondentEntry = -1;
  respondentText.clear();
}

void FakeCoderWindow::SelectRespondentEntry(int32_t entry) {
  // Entries index listed, and listed holds respondent indices, so with listed {0,2,3,4}, entry 2
  // shows Respondents[3].Id. An out-of-range entry gives -1 and empty text, and the ternary never
  // indexes for it.
  const bool valid = entry >= 0 && static_cast<size_t>(entry) < listed.size();
  respondentEntry = valid ? entry : -1;
  respondentText = valid ? std::string(coding::Respondents[static_cast<size_t>(listed[static_cast<size_t>(entry)])].Id)
                         : std::string();
}

void FakeCoderWindow::ShowPage(coder::Page p) {
  pageControlVisible = true;
  page = p;
  log.push_back("page " + std::to_string(static_cast<int>(p)));
}

void FakeCoderWindow::ShowInfoBox(int n, const std::string& text, const std::string& label) {
  // at() throws for an n outside the array.
  info.at(static_cast<size_t>(n)) = {true, text, label};
  log.push_back("info " + std::to_string(n));
}

void FakeCoderWindow::HideInfoBox(int n) { info.at(static_cast<size_t>(n)).visible = false; }

void FakeCoderWindow::SetLastCode(const std::string& code, const std::string& label) {
  lastCode = code;
  lastCodeTip = label;
  log.push_back("lastcode " + code);
}

void FakeCoderWindow::SetEdit1Text(const std::string& text) {
  edit1 = text;
  log.push_back("edit1 " + text);
}

void FakeCoderWindow::SetEdit3Text(const std::string& text) {
  edit3 = text;
  log.push_back("edit3 " + text);
}

void FakeCoderWindow::SetCheckBox1Checked(bool value) {
  checked = value;
  log.push_back(std::string("check ") + (value ? "1" : "0"));
}

// ---- The user ----

void Ui::TypeEdit1(const std::string& text) {
  // A disabled edit takes no typing and calls no handler.
  if (!window.edit1Enabled) return;
  window.edit1 = text;
  session.Edit1Change();
}

void Ui::TypeEdit3(const std::string& text) {
  if (!window.edit3Enabled) return;
  window.edit3 = text;
  session.Edit3Change();
}

void Ui::ClickCheckBox() {
  // The box is toggled first so CheckBox1Click reads the new state.
  window.checked = !window.checked;
  session.CheckBox1Click();
}

void Ui::ClickPreSelected(int item) {
  window.preSelectedItem = item;
  session.ListBox1Click();
}

void Ui::ClickCategory(int item) {
  window.categoryItem = item;
  session.ListBox2Click();
}

void Ui::SwitchCategoryPage() {
  window.fullInFront = !window.fullInFront;
  session.PageControl2Change();
}

void Ui::TypeRespondentId(const std::string& text) {
  // Typed text leaves no entry selected, as the window reports it.
  window.respondentText = text;
  // No handler runs here; the session sees the text only when LeaveRespondentBox calls
  // ComboBox1Exit.
  window.respondentEntry = -1;
}

void Ui::ChooseRespondentEntry(int32_t entry) {
  window.respondentEntry = entry;
  session.ComboBox1Change();
}

void Ui::ChooseOption1(int item) {
  window.radio1 = item;
  session.RadioGroup1Click();
}

void Ui::ChooseOption2(int item) {
  window.radio2 = item;
  session.RadioGroup2Click();
}

void Ui::TypeNotepad(const std::vector<std::string>& lines) {
  window.notepad = lines;
  session.RichEdit13Change();
}

std::vector<std::string> Ui::NewBoxes() {
  std::vector<std::string> texts;
  // Texts are returned from boxesSeen_ onward, and the mark then moves to the end.
  for (size_t i = boxesSeen_; i < dialogs.Boxes().size(); ++i) texts.push_back(dialogs.Boxes()[i].text);
  boxesSeen_ = dialogs.Boxes().size();
  return texts;
}

}  // namespace coder_test
