// The event handlers of the index builder's window Form1, in plain C++: opening a version of
// the classification, saving the next one, quitting, and the key-word and description editing.
// The Qt window calls one of these per event and only lays out, wires and draws.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "indexer/Form1Window.h"

namespace classification {
class IndexWindow;
}
namespace plat {
class IDialogs;
}

namespace indexer {

// The version that a file name gives: "." and "z" or "Z" and two digits at its end. False
// when the name has no such ending; otherwise version and base (the name less those four).
bool VersionOfFileName(const std::string& path, int32_t& version, std::string& base);
// base + ".z" + the version with at least two digits.
std::string VersionFileName(const std::string& base, int32_t version);
// "Line " + row + " (" + the row's share of count in per cent, one decimal, halves up + "%)";
// without the share when count is 0.
std::string LineStatus(int row, int count, char decimalSeparator);
// The editor's lines joined into one text: a blank in front of a line unless the text so far
// is empty or ends in a blank or "-".
std::string JoinedLines(const std::vector<std::string>& lines);
// The key word of a word-index entry: without its first "[", cut at its first "]".
std::string KeyWordOfEntry(const std::string& word);
// A key word that can stand in brackets: no blank, control character, word-splitting
// punctuation, bracket or brace.
bool KeyWordFits(const std::string& word);
// The first key word of the text, with its brackets, that holds a brace between them; empty
// when there is none.
std::string BracedKeyWord(const std::string& text);

class Form1Handlers {
 public:
  Form1Handlers(Form1Window& form, classification::IndexWindow& engineView,
                plat::IDialogs& dialogs);

  // Menu and window.
  void Open1Click();
  void Save1Click();
  void Quit1Click();
  void Info1Click();
  void FormCloseQuery(bool& CanClose);
  void Wypiszdodruku1Click();

  // Description editors. A key press that reaches the editor as a character.
  void Memo2KeyPress(char Key);
  void Memo3KeyPress(char Key);
  void BitBtn1Click();
  void BitBtn8Click();

  // Word index and category lists. Key is 13 for Enter.
  void ListBox1DblClick();
  void ListBox1KeyPress(char Key);
  void ListBox2Click();
  void ListBox3Click();
  void ListBox2DblClick();
  void ListBox2KeyPress(char Key);

  // Add to the highlighted one, add to all that apply, clear from the highlighted one, clear
  // from all indexed by.
  void BitBtn2Click();
  void BitBtn4Click();
  void BitBtn5Click();
  void BitBtn7Click();

  void ShowStatus(const std::string& text);
  void FillCategoryList();

 private:
  struct KeyWordAction;
  enum { Tab1 = 0, Tab2 = 1 };

  template <class F>
  void Guarded(F&& f);
  void KeyWordButton(const KeyWordAction& action);
  void SaveChanges(int tab);
  int HighlightedCategory(int tab);
  void ShowCategory(int tab, int category);
  void PositionWordIndex(int row);
  bool AskAndSaveAtExit();
  // Raised: the save spends the number whatever happens once the file's name is reached;
  // RaisedUnlessWritten: only when the file was not written.
  enum class Numbering { Raised, RaisedUnlessWritten };
  bool SaveNextVersion(Numbering numbering);
  void WordChoice();
  void CategoryChoice();

  Form1Window& form_;
  classification::IndexWindow& engineView_;
  plat::IDialogs& dialogs_;
  bool working_ = false;                // a file has been read cleanly
  std::array<int, 2> shown_ = {-1, -1};  // the category each tab's editor shows
};

}  // namespace indexer
