// A coder window without widgets: it keeps the state the program gives its controls, lets a
// test act as the user (type, select, click) through the session's handlers, and logs the
// calls that matter for order.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "coder/CoderSession.h"
#include "coder/CoderWindow.h"
#include "coding/MessageSinks.h"
#include "support/ScriptedDialogs.h"

namespace coder_test {

class FakeCoderWindow : public coder::CoderWindow {
 public:
  FakeCoderWindow();

  // IMessageSink: recorded; the report page is sink.ReportLines.
  void ShowProgress(const std::string& text) override;
  void ShowNotice(const std::string& text) override { sink.ShowNotice(text); }
  void ReportLine(const std::string& text) override { sink.ReportLine(text); }
  void AddErrorLine(const std::string& text) override { sink.AddErrorLine(text); }

  // CategoryWindow
  void ClearPreSelectedList() override;
  void AppendPreSelectedLine(const std::string& line) override { preSelected.push_back(line); }
  void ClearPreSelectedDescription() override { memo1.clear(); }
  void ClearCategoryList() override { categories.clear(); }
  void AppendCategoryLine(const std::string& line) override { categories.push_back(line); }
  void DeselectCategoryList() override { categoryItem = -1; }
  void ClearCategoryDescription() override { memo3.clear(); }
  void ShowPreSelectedPage() override { fullInFront = false; }

  // RespondentChooser
  void ShowRespondents(const std::vector<int32_t>& listed) override;

  // CoderWindow
  void ShowPage(coder::Page p) override;
  void SetMenuItemVisible(coder::MenuItem item, bool visible) override { menu[item] = visible; }
  void SelectRespondentEntry(int32_t entry) override;
  int32_t SelectedRespondentEntry() const override { return respondentEntry; }
  int RadioGroup1Index() const override { return radio1; }
  int RadioGroup2Index() const override { return radio2; }
  void SetVariableName(const std::string& text) override { variableName = text; }
  void SetCodeBox(const std::string& code) override { codeBox = code; }
  void SetLabelBox(const std::string& label) override { labelBox = label; }
  void ShowInfoBox(int n, const std::string& text, const std::string& label) override;
  void HideInfoBox(int n) override;
  void SetLastCode(const std::string& code, const std::string& label) override;
  std::string Edit1Text() const override { return edit1; }
  void SetEdit1Text(const std::string& text) override;
  void SetEdit1Enabled(bool enabled) override { edit1Enabled = enabled; }
  std::string Edit3Text() const override { return edit3; }
  void SetEdit3Text(const std::string& text) override;
  void SetEdit3Enabled(bool enabled) override { edit3Enabled = enabled; }
  bool CheckBox1Checked() const override { return checked; }
  void SetCheckBox1Checked(bool value) override;
  int PreSelectedItem() const override { return preSelectedItem; }
  void SelectPreSelectedItem(int item) override { preSelectedItem = item; }
  void ShowPreSelectedDescription(const std::string& text) override { memo1 = text; }
  int CategoryItem() const override { return categoryItem; }
  void SelectCategoryItem(int item) override { categoryItem = item; }
  int CategoryListHeight() const override { return categoryListHeight; }
  void SetCategoryListTopRow(int row) override { categoryTopRow = row; }
  void ShowCategoryDescription(const std::string& text) override { memo3 = text; }
  bool FullClassificationInFront() const override { return fullInFront; }
  std::vector<std::string> NotepadLines() const override { return notepad; }
  void SetNotepadLines(const std::vector<std::string>& lines) override { notepad = lines; }
  std::vector<std::string> ReportPageLines() const override { return sink.ReportLines; }
  void Terminate() override { ++terminated; }

  // ---- What the program gave the controls ----
  coding::RecordingMessageSink sink;
  bool pageControlVisible = false;
  coder::Page page = coder::Page::Coding;
  std::map<coder::MenuItem, bool> menu;
  std::vector<int32_t> listed;  // ComboBox1's respondents
  int respondentLists = 0;      // calls of ShowRespondents
  int32_t respondentEntry = -1;
  std::string respondentText;  // ComboBox1's edit field
  int radio1 = 0, radio2 = 0;
  std::string variableName, codeBox, labelBox, lastCode, lastCodeTip;
  struct InfoBox {
    bool visible = false;
    std::string text, label;
  };
  std::array<InfoBox, coder::InfoBoxCount + 1> info{};  // 1..13
  std::string edit1, edit3;
  bool edit1Enabled = true, edit3Enabled = true, checked = false;
  std::vector<std::string> preSelected;  // ListBox1
  int preSelectedItem = -1;
  int preSelectedClears = 0;
  std::string memo1;
  std::vector<std::string> categories;  // ListBox2
  int categoryItem = -1, categoryListHeight = 440, categoryTopRow = 0;
  std::string memo3;
  bool fullInFront = false;
  std::vector<std::string> notepad;
  int terminated = 0;
  // Input that was pending when a progress text was shown: runs inside the next ShowProgress.
  std::function<void()> pendingInput;
  // "progress <text>", "edit1 <text>", "edit3 <text>", "check 0|1", "page <n>", "info <n>",
  // "lastcode <code>" in order.
  std::vector<std::string> log;
};

// The window, scripted dialogs and the session on them; the user's acts as the Qt window
// would report them.
struct Ui {
  FakeCoderWindow window;
  testing_support::ScriptedDialogs dialogs;
  coder::CoderSession session{window, dialogs};

  void TypeEdit1(const std::string& text);
  void TypeEdit3(const std::string& text);
  void ClickCheckBox();
  void Select(const std::string& text) { session.RichEdit1SelectionChange(text); }
  void ClickPreSelected(int item);
  void ClickCategory(int item);
  void SwitchCategoryPage();  // the user brings the other tab of PageControl2 to the front
  void ChooseRespondentEntry(int32_t entry);
  // Typed into ComboBox1's edit field without Enter, then the field left.
  void TypeRespondentId(const std::string& text);
  void LeaveRespondentBox() { session.ComboBox1Exit(); }
  void ChooseOption1(int item);
  void ChooseOption2(int item);
  void TypeNotepad(const std::vector<std::string>& lines);
  // The message boxes shown since the last call.
  std::vector<std::string> NewBoxes();

 private:
  size_t boxesSeen_ = 0;
};

}  // namespace coder_test
