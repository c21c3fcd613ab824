// A category window that keeps what the engine did to it, for tests.
#pragma once

#include <string>
#include <vector>

#include "coding/CategoryWindow.h"

namespace cat_test {

// Logs each engine call by the name of the control it touches, in call order, and keeps the lines
// of both lists so a test can check what is shown and the sequence that produced it.
class RecordingCategoryWindow : public coding::CategoryWindow {
 public:
  void ClearPreSelectedList() override {
    Log("clear ListBox1");
    PreSelectedLines.clear();
  }
  void AppendPreSelectedLine(const std::string& line) override {
    Log("add ListBox1");
    PreSelectedLines.push_back(line);
  }
  // This call and the deselect, clear and show calls keep no state of their own; only their log
  // entry records that they happened.
  void ClearPreSelectedDescription() override { Log("clear Memo1"); }
  void ClearCategoryList() override {
    Log("clear ListBox2");
    CategoryLines.clear();
  }
  void AppendCategoryLine(const std::string& line) override {
    Log("add ListBox2");
    CategoryLines.push_back(line);
  }
  void DeselectCategoryList() override { Log("deselect ListBox2"); }
  void ClearCategoryDescription() override { Log("clear Memo3"); }
  void ShowPreSelectedPage() override { Log("show TabSheet5"); }

  std::vector<std::string> PreSelectedLines;  // ListBox1
  std::vector<std::string> CategoryLines;     // ListBox2
  // Tests reset it by assigning a fresh window or by clearing it, so only the calls of the step
  // under test remain.
  std::vector<std::string> Calls;             // every call in order

 private:
  void Log(const std::string& call) { Calls.push_back(call); }
};

}  // namespace cat_test
