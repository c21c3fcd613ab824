// What the classification engine needs of the index builder's window: the error page Memo1,
// the panels Panel1 and Panel3, the page control PageControl1 with its three tabs, the word
// index ListBox1 with its caption Label2, and the key-word lists ListBox4 and ListBox5.
// Message boxes go through plat::IDialogs.
//
// Every operation is a change made by the program: an implementation must not run the click
// or change handlers of the controls it touches.
#pragma once

#include <string>
#include <vector>

namespace classification {

enum class Panel { Panel1, Panel3, PageControl1 };
enum class Tab { TabSheet1, TabSheet2, TabSheet3 };  // selected, all categories, errors

class IndexWindow {
 public:
  virtual ~IndexWindow() = default;

  // Memo1 on the error page.
  virtual void ClearErrorPage() = 0;
  virtual void AppendErrorLine(const std::string& line) = 0;

  virtual void ShowPanel(Panel panel) = 0;
  // Shows or hides the tab of a page (not the page itself).
  virtual void SetTabVisible(Tab tab, bool visible) = 0;
  // Brings the page to the front of PageControl1.
  virtual void ActivateTab(Tab tab) = 0;

  // Empties ListBox1 and fills it with these rows, none selected.
  virtual void SetWordIndexRows(const std::vector<std::string>& rows) = 0;
  virtual void SetWordIndexCaption(const std::string& caption) = 0;

  // Appends a row to ListBox4 (target 4) or ListBox5 (target 5).
  virtual void AppendKeyWordRow(int target, const std::string& row) = 0;
};

}  // namespace classification
