// What the coding engine needs of the coder's window around the category lists: the
// pre-selected list ListBox1 with its description box Memo1, the full classification
// ListBox2 with Memo3, and the page control PageControl2 (TabSheet5 pre-selected,
// TabSheet6 full classification).
//
// Every operation is a change made by the program: an implementation must not run the
// click or change handlers of the controls it touches, since no user chose anything.
#pragma once

#include <string>

namespace coding {

class CategoryWindow {
 public:
  virtual ~CategoryWindow() = default;

  // ListBox1 and Memo1.
  virtual void ClearPreSelectedList() = 0;
  virtual void AppendPreSelectedLine(const std::string& line) = 0;
  virtual void ClearPreSelectedDescription() = 0;

  // ListBox2 and Memo3. Item k of ListBox2 stands for category k of Categories.
  virtual void ClearCategoryList() = 0;
  virtual void AppendCategoryLine(const std::string& line) = 0;
  virtual void DeselectCategoryList() = 0;
  virtual void ClearCategoryDescription() = 0;

  // Brings TabSheet5 to the front of PageControl2.
  virtual void ShowPreSelectedPage() = 0;
};

}  // namespace coding
