// Test doubles of the index builder's window, and valid classification files to start from.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "classification/IndexWindow.h"

namespace classification_testing {

// Records every change the engine makes to the window.
class FakeIndexWindow : public classification::IndexWindow {
 public:
  void ClearErrorPage() override {
    errorPage.clear();
    calls.push_back("ClearErrorPage");
  }
  void AppendErrorLine(const std::string& line) override { errorPage.push_back(line); }
  void ShowPanel(classification::Panel panel) override {
    calls.push_back("Show " + std::string(Name(panel)));
  }
  void SetTabVisible(classification::Tab tab, bool visible) override {
    calls.push_back(std::string(visible ? "ShowTab " : "HideTab ") + Name(tab));
  }
  void ActivateTab(classification::Tab tab) override {
    calls.push_back(std::string("Activate ") + Name(tab));
  }
  void SetWordIndexRows(const std::vector<std::string>& rows) override { wordIndexRows = rows; }
  void SetWordIndexCaption(const std::string& caption) override { label2 = caption; }
  void AppendKeyWordRow(int target, const std::string& row) override {
    (target == 4 ? listBox4 : listBox5).push_back(row);
  }

  static const char* Name(classification::Panel p) {
    switch (p) {
      case classification::Panel::Panel1:
        return "Panel1";
      case classification::Panel::Panel3:
        return "Panel3";
      case classification::Panel::PageControl1:
        return "PageControl1";
    }
    return "?";
  }
  static const char* Name(classification::Tab t) {
    switch (t) {
      case classification::Tab::TabSheet1:
        return "TabSheet1";
      case classification::Tab::TabSheet2:
        return "TabSheet2";
      case classification::Tab::TabSheet3:
        return "TabSheet3";
    }
    return "?";
  }

  std::vector<std::string> calls;
  std::vector<std::string> errorPage;
  std::vector<std::string> wordIndexRows;
  std::string label2;
  std::vector<std::string> listBox4, listBox5;
};

// Fills Categories with these (code, description) pairs, named "N" + code, with the levels
// and lowest-level flags the reader gives them, and splits the descriptions into words.
void LoadCategories(const std::vector<std::pair<std::string, std::string>>& cats);

// A clean classification: the header lines "QVR-2009" and "test" and an empty line, then every
// code of the built-in scale table with the name "Category " + code and, where it is of the
// lowest level, the description "opis " + code; then 9990 marked M and 9991 marked N.
std::vector<std::string> ValidClassification();
// Number of lines of ValidClassification().
size_t ValidLineCount();

}  // namespace classification_testing
