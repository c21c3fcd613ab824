/*
 * Handles every user event of the index builder's main window against the shared classification
 * state. Open reads a versioned classification file, fills the category list and builds the word
 * index. Browsing follows either word, then categories, then description on tab 1, or category,
 * then description on tab 2. Saving a description or adding and clearing key words changes the
 * categories, marks the model modified, refreshes whatever the two tabs show, and rebuilds the
 * word index. Save and exit write the next version file. Every handler runs inside Guarded, and
 * working_ keeps the handlers idle until an open succeeds.
 */
#include "indexer/Form1Handlers.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "classification/ClassificationModel.h"
#include "classification/ClassificationReader.h"
#include "classification/ClassificationWriter.h"
#include "classification/IndexWindow.h"
#include "classification/NextVersionCheck.h"
#include "classification/PrintListing.h"
#include "classification/WordIndex.h"
#include "common/ClassificationFormat.h"
#include "common/u063skaleZaw.h"
#include "platform/AnsiString.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/TextFile.h"

namespace indexer {

using classification::Categories;
using classification::Tab;
using classification::TKatZaw;
using plat::MsgAnswer;
using plat::MsgButtons;

namespace {

// The built-in switch for the structure statistics after a clean open.
constexpr bool ShowStructureStatisticsAfterOpen = false;

// Shared by Save and exit, so both ask the same question about a modified classification.
const char* const SaveModifiedQuestion = "Save a modified version of classification file?";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Panel1 disabled while a handler changes the model, enabled again at its end, also when the
// handler fails.
class PanelDisabled {
 public:
  // The panel is disabled at construction, so a PanelDisabled object must live exactly for the
  // span of the change.
  explicit PanelDisabled(Form1Window& form) : form_(form) {
    form_.SetEnabled(Control::Panel1, false);
  }
  ~PanelDisabled() { Enable(); }
  // Enable is idempotent: an early Enable followed by the destructor turns the panel on only once.
  void Enable() {
    if (disabled_) form_.SetEnabled(Control::Panel1, true);
    disabled_ = false;
  }

 private:
  Form1Window& form_;
  bool disabled_ = true;
};

}  // namespace

// Accepts only a four-character tail of '.', 'z' or 'Z' and two digits: "data.z07" gives version 7
// and base "data", while "data.z7" or "data.txt" give false and leave version and base untouched.
bool VersionOfFileName(const std::string& path, int32_t& version, std::string& base) {
  const size_t n = path.size();
  if (n < 4 || path[n - 4] != '.' || (path[n - 3] != 'z' && path[n - 3] != 'Z') ||
      !IsDigit(path[n - 2]) || !IsDigit(path[n - 1]))
    return false;
  version = (path[n - 2] - '0') * 10 + (path[n - 1] - '0');
  base = path.substr(0, n - 4);
  return true;
}

std::string VersionFileName(const std::string& base, int32_t version) {
  // Writes '.z' followed by the version padded by common::ZeroPadLeft to width 2, the form that
  // VersionOfFileName reads back.
  return base + ".z" + common::ZeroPadLeft(plat::IntToStr(version), 2);
}

std::string LineStatus(int row, int count, char decimalSeparator) {
  std::string s = "Line " + plat::IntToStr(row);
  // With no rows to count against, only the line number is shown, which also avoids dividing by
  // zero.
  if (count <= 0) return s;
  // Tenths of a per cent in integers, halves rounded up: 1 of 16 is 6.25 and gives 6.3.
  const int64_t tenths = (2000 * static_cast<int64_t>(row) + count) / (2 * static_cast<int64_t>(count));
  s += " (";
  s += plat::IntToStr(tenths / 10);
  s += decimalSeparator;
  s += plat::IntToStr(tenths % 10);
  s += "%)";
  return s;
}

std::string JoinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    // A space separates lines unless the text so far ends in a blank or hyphen: "multi-" and
    // "part" join as "multi-part", "foo" and "bar" as "foo bar". Leading empty lines add nothing.
    if (!text.empty() && text.back() != ' ' && text.back() != '-') text += ' ';
    text += line;
  }
  return text;
}

std::string KeyWordOfEntry(const std::string& word) {
  std::string w = word;
  // Drops the first '[' and everything from the first ']' on, so "[nurse]" gives "nurse".
  if (size_t open = w.find('['); open != std::string::npos) w.erase(open, 1);
  if (size_t close = w.find(']'); close != std::string::npos) w.erase(close);
  return w;
}

bool KeyWordFits(const std::string& word) {
  // A word that common::PunctuationToSpaces would change holds punctuation. Bytes from 128 up pass
  // the second test, because only control bytes, blank, DEL, brackets and braces are refused.
  if (common::PunctuationToSpaces(word) != word) return false;
  return std::none_of(word.begin(), word.end(), [](char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return u <= ' ' || u == 127 || c == '[' || c == ']' || c == '{' || c == '}';
  });
}

std::string BracedKeyWord(const std::string& text) {
  // The brackets paired as the coder pairs them.
  std::string braced;
  // Only the first marked text holding a brace counts, returned in brackets; an empty result means
  // that no marked text holds a brace.
  common::ForEachMarkedText(text, [&braced](std::string_view marked) {
    if (braced.empty() && marked.find_first_of("{}") != std::string_view::npos)
      braced = "[" + std::string(marked) + "]";
  });
  return braced;
}

// ---- Handlers ----

struct Form1Handlers::KeyWordAction {
  bool add;               // AddKeyWord, else RemoveKeyWord
  bool highlighted;       // the highlighted category or group, else every category
  bool whereItApplies;    // only where KeyWordApplies holds
  const char* emptyKeyWord;
  const char* noSelection[2];  // on tab 1 and tab 2
  const char* nothingChangedBefore;
  const char* nothingChangedAfter;
};

Form1Handlers::Form1Handlers(Form1Window& form, classification::IndexWindow& engineView,
                             plat::IDialogs& dialogs)
    : form_(form), engineView_(engineView), dialogs_(dialogs) {}

// Only plat::IOError and std::exception are caught. The IOError clause comes first so that its
// message is shown without the "Unexpected error" prefix.
template <class F>
void Form1Handlers::Guarded(F&& f) {
  // An error ends the handler where it happened; the window goes on working.
  try {
    f();
  } catch (const plat::IOError& e) {
    dialogs_.ShowMessage(e.what());
  } catch (const std::exception& e) {
    dialogs_.ShowMessage(std::string("Unexpected error: ") + e.what());
  }
}

void Form1Handlers::ShowStatus(const std::string& text) { form_.SetStatusText(text); }

void Form1Handlers::FillCategoryList() {
  std::vector<std::string> rows;
  // Rows and ListBox3Refs are built in the same order, so row i of ListBox3 is category i, which
  // HighlightedCategory relies on for tab 2.
  rows.reserve(static_cast<size_t>(Categories.Count()));
  classification::ListBox3Refs.clear();
  for (int i = 0; i < Categories.Count(); ++i) {
    const TKatZaw& c = *Categories.Objects(i);
    rows.push_back(c.DisplayText);
    classification::ListBox3Refs.push_back(std::make_unique<classification::TIndeks>(c.Code, i));
  }
  form_.SetRows(List::ListBox3, rows);
}

void Form1Handlers::Open1Click() {
  Guarded([&] {
    // Reset before the dialog: even a cancelled or failed open leaves the model unmodified.
    classification::Modified = false;
    std::string path;
    if (!dialogs_.OpenFile("Open the latest version of classification",
                           "Classification files (*.z**)|*.z*", std::string(), path))
      return;
    int32_t version = -1;
    std::string base;
    // Version is -1 until a file name is accepted, so a rejected name leaves no usable version
    // behind.
    classification::Version = -1;
    if (!VersionOfFileName(path, version, base)) {
      dialogs_.ShowMessage(
          "FILE OPENING ERROR: FILE NAME EXTENSION FORMAT CANNOT BE ACCEPTED. A file name must "
          "be followed by a dot '.' and an extension containing three characters: a letter 'z' "
          "and two digits for a version number, like 'filename.z01'. You tried to open a file '" +
          path + "'. Correct the extension of the file name and open a classification file once "
                 "again.");
      return;
    }
    classification::Version = version;
    classification::BaseName = base;
    // Version 99 is refused because saving writes version + 1, and "100" would not fit the two
    // digits that VersionOfFileName accepts.
    if (version == 99) {
      dialogs_.ShowMessage(
          "FILE OPENING ERROR: CLASSIFICATION VERSION NUMBER OVERLOADED. A classification "
          "version must not exceed 98. You tried to open a file '" +
          path + "'. Correct the classification version number and open a classification file "
                 "once again.");
      return;
    }
    form_.SetEnabled(Control::Open1, false);
    ShowStatus("Currently processing classification file '" +
               classification::FileNameOnly(path) + "'");
    if (!classification::ReadClassification(path, engineView_, dialogs_)) return;
    // The reference lists, the word index and the shown categories are reset only after a
    // successful read, before working_ lets the browsing handlers act.
    classification::ListBox2Refs.clear();
    classification::ListBox3Refs.clear();
    classification::ListBox4Refs.clear();
    classification::ListBox5Refs.clear();
    classification::WordIndex.Clear();
    shown_ = {-1, -1};
    working_ = true;
    form_.SetEnabled(Control::Save1, true);
    FillCategoryList();
    engineView_.ActivateTab(Tab::TabSheet2);
    classification::RebuildWordIndex(engineView_);
    if (ShowStructureStatisticsAfterOpen) classification::ShowStructureStatistics(engineView_);
  });
}

bool Form1Handlers::SaveNextVersion(Numbering numbering) {
  // What the next Open or the coder would refuse, or a description that would come back
  // changed, is not written at all; a name or short label, which no handler can edit, only
  // with the user's consent.
  const classification::TNextVersionCheck check = classification::CheckNextVersion();
  // A refusal returns before the version number is touched, so nothing is spent.
  if (!check.Refusal.empty()) {
    dialogs_.ShowMessage(check.Refusal);
    return false;
  }
  if (!check.Question.empty() && !dialogs_.Confirm(check.Question)) return false;
  const std::string fileName = VersionFileName(classification::BaseName, classification::Version + 1);
  // From here the number is spent: after a kept file or a failed write the next save uses
  // the number after, so that no file of that name can block every later save.
  struct Spent {
    bool spent = true;
    // The destructor runs on every exit from here on, including the decline to replace a file and
    // an exception out of WriteClassification. For example, with Version 3 and a kept .z04, the
    // next save tries .z05.
    ~Spent() {
      if (spent) ++classification::Version;
    }
  } number;
  // A file of that name in another letter case is the same file where the files come from.
  const std::string target = plat::ResolveExistingFile(fileName);
  if (plat::FileExists(target) &&
      dialogs_.MessageBox("The file '" + target + "' exists already. Replace it with the new version?",
                          std::string(), MsgButtons::YesNo) != MsgAnswer::Yes)
    return false;
  classification::WriteClassification(target, dialogs_);
  // Raised spends the number after a write as well: saving version 3 as .z04 leaves Version at 4,
  // so the next save writes .z05. RaisedUnlessWritten leaves Version at 3 once the write is done.
  number.spent = numbering == Numbering::Raised;
  ShowStatus("Classification written into the file '" + classification::FileNameOnly(target) + "'");
  return true;
}

void Form1Handlers::Save1Click() {
  Guarded([&] {
    if (!working_) return;
    const char* question = classification::Modified
                               ? SaveModifiedQuestion
                               : "Save the current classification file as a new version?";
    // No and Cancel both end the handler without saving.
    if (dialogs_.MessageBox(question, std::string(), MsgButtons::YesNoCancel) != MsgAnswer::Yes)
      return;
    SaveNextVersion(Numbering::Raised);
  });
}

bool Form1Handlers::AskAndSaveAtExit() {
  // An unmodified classification closes without any question.
  if (!classification::Modified) return true;
  switch (dialogs_.MessageBox(SaveModifiedQuestion, std::string(), MsgButtons::YesNoCancel)) {
    case MsgAnswer::Yes:
      // The program ends once it is written; only a save that did not happen spends the number.
      return SaveNextVersion(Numbering::RaisedUnlessWritten);
    case MsgAnswer::No:
      return true;
    default:
      return false;  // Cancel keeps the program open
  }
}

void Form1Handlers::Quit1Click() {
  Guarded([&] {
    if (AskAndSaveAtExit()) form_.Terminate();
  });
}

void Form1Handlers::FormCloseQuery(bool& CanClose) {
  // Set before Guarded, so an exception leaves the window open.
  CanClose = false;
  Guarded([&] {
    if (dialogs_.MessageBox("Exit application?", std::string(), MsgButtons::YesNoCancel) !=
        MsgAnswer::Yes)
      return;
    CanClose = AskAndSaveAtExit();
  });
}

void Form1Handlers::Info1Click() {
  Guarded([&] { form_.ShowAboutBox(); });
}

void Form1Handlers::Wypiszdodruku1Click() {
  Guarded([&] { classification::WritePrintListing(dialogs_); });
}

// ---- Browsing ----

int Form1Handlers::HighlightedCategory(int tab) {
  if (tab == Tab1) {
    int row = form_.SelectedRow(List::ListBox2);
    // On tab 1 a row of ListBox2 is mapped through ListBox2Refs to its category index; a row
    // outside those references gives -1.
    return row >= 0 && static_cast<size_t>(row) < classification::ListBox2Refs.size()
               ? classification::ListBox2Refs[static_cast<size_t>(row)]->Index
               : -1;
  }
  int row = form_.SelectedRow(List::ListBox3);
  // On tab 2 the row is itself the category index, as FillCategoryList filled it; no selection
  // (-1) passes through unchanged.
  return row < Categories.Count() ? row : -1;
}

void Form1Handlers::ShowCategory(int tab, int category) {
  TKatZaw& c = *Categories.Objects(category);
  form_.SetEditorText(tab == Tab1 ? Editor::Memo2 : Editor::Memo3, c.Description);
  // The key-word list and its references are emptied before ShowKeyWords appends rows to them
  // through AppendKeyWordRow with target 4 or 5.
  form_.SetRows(tab == Tab1 ? List::ListBox4 : List::ListBox5, {});
  (tab == Tab1 ? classification::ListBox4Refs : classification::ListBox5Refs).clear();
  c.ShowKeyWords(tab == Tab1 ? 4 : 5, engineView_);
  // Records which category each tab shows, so that later changes can refresh the other tab.
  shown_[tab] = category;
}

void Form1Handlers::PositionWordIndex(int row) {
  form_.SelectRow(List::ListBox1, row);
  // Keeps 12 rows above the chosen one where possible: row 30 puts row 18 at the top, and row 5
  // puts row 0.
  form_.SetTopRow(List::ListBox1, std::max(row - 12, 0));
  ShowStatus(LineStatus(row, classification::WordIndex.Count(), form_.DecimalSeparator()));
}

void Form1Handlers::WordChoice() {
  if (!working_) return;
  const int row = form_.SelectedRow(List::ListBox1);
  if (row < 0 || row >= classification::WordIndex.Count()) return;
  const classification::TSlowo& s = *classification::WordIndex.Objects(row);
  std::vector<std::string> rows;
  rows.reserve(static_cast<size_t>(s.Refs.Count()));
  classification::ListBox2Refs.clear();
  classification::ListBox4Refs.clear();
  for (const classification::TIndeks& r : s.Refs) {
    rows.push_back(Categories.Objects(r.Index)->DisplayText);
    classification::ListBox2Refs.push_back(std::make_unique<classification::TIndeks>(r.Code, r.Index));
  }
  form_.SetRows(List::ListBox2, rows);
  form_.SetRows(List::ListBox4, {});
  // The tab-1 editor is emptied and shown_[Tab1] cleared, because no category of the new list is
  // highlighted yet; the save button goes off with nothing to save.
  form_.SetEditorText(Editor::Memo2, std::string());
  shown_[Tab1] = -1;
  form_.SetEdit1Text(KeyWordOfEntry(s.Word));
  form_.SetEnabled(Control::BitBtn1, false);
  engineView_.ActivateTab(Tab::TabSheet1);
}

void Form1Handlers::ListBox1DblClick() {
  Guarded([&] { WordChoice(); });
}

void Form1Handlers::ListBox1KeyPress(char Key) {
  if (Key == 13) ListBox1DblClick();
}

void Form1Handlers::ListBox2Click() {
  Guarded([&] {
    if (!working_) return;
    if (int i = HighlightedCategory(Tab1); i >= 0) ShowCategory(Tab1, i);
  });
}

void Form1Handlers::ListBox3Click() {
  Guarded([&] {
    if (!working_) return;
    if (int i = HighlightedCategory(Tab2); i >= 0) ShowCategory(Tab2, i);
  });
}

void Form1Handlers::CategoryChoice() {
  if (!working_) return;
  const int i = HighlightedCategory(Tab1);
  if (i < 0) return;
  // The tab-1 category is selected and scrolled to in ListBox3, which is possible because that
  // list's row equals the category index.
  form_.SelectRow(List::ListBox3, i);
  form_.SetTopRow(List::ListBox3, std::max(i - 12, 0));
  ShowCategory(Tab2, i);
  engineView_.ActivateTab(Tab::TabSheet2);
}

void Form1Handlers::ListBox2DblClick() {
  Guarded([&] { CategoryChoice(); });
}

void Form1Handlers::ListBox2KeyPress(char Key) {
  if (Key == 13) ListBox2DblClick();
}

// ---- Description editors ----

void Form1Handlers::Memo2KeyPress(char) { form_.SetEnabled(Control::BitBtn1, true); }
void Form1Handlers::Memo3KeyPress(char) { form_.SetEnabled(Control::BitBtn8, true); }

void Form1Handlers::SaveChanges(int tab) {
  if (!working_) return;
  const int i = HighlightedCategory(tab);
  if (i < 0) return;
  // The button is disabled before the checks, so after a refusal it stays off until the next key
  // press in the editor.
  form_.SetEnabled(tab == Tab1 ? Control::BitBtn1 : Control::BitBtn8, false);
  PanelDisabled panel(form_);
  // The word-index row is remembered before the rebuild and restored afterwards, clamped to the
  // new end: row 500 of an index that shrank to 480 rows becomes 479.
  const int remembered = form_.SelectedRow(List::ListBox1);
  TKatZaw& c = *Categories.Objects(i);
  std::vector<std::string> lines;
  if (!form_.EditorLines(tab == Tab1 ? Editor::Memo2 : Editor::Memo3, lines)) {
    dialogs_.ShowMessage(
        "The description holds a character that the Windows-1250 code page lacks: it cannot be "
        "saved");
    return;
  }
  std::string text = JoinedLines(lines);
  // Byte 26 ends a file that is read: such a text could never be written.
  if (text.find('\x1a') != std::string::npos) {
    dialogs_.ShowMessage("The description of category " + c.Code +
                         " holds a Ctrl+Z character, which cannot be saved: a file that is read "
                         "ends at it");
    return;
  }
  // Only a lowest-level category has a description, and each has one; a text of blanks alone
  // is none.
  const bool blank = plat::Trim(text).empty();
  if (!c.IsLowest && !blank) {
    dialogs_.ShowMessage("Category " + c.Code +
                         " is not of the lowest level: a description cannot be saved for it");
    return;
  }
  if (c.IsLowest && blank) {
    dialogs_.ShowMessage("The description of category " + c.Code +
                         " must not be empty: it cannot be saved");
    return;
  }
  // A non-lowest category reaching here has only blanks, which are stored as an empty description.
  if (!c.IsLowest) text.clear();
  const std::string old = c.Description;
  c.Description = text;
  c.SplitDescription();
  std::string bad;
  c.CheckKeyWords(bad);
  // With the pattern kept, each "[" pairs with the "]" of its word. The coder keeps braces
  // inside brackets while the word index drops them: the two would disagree on the key word.
  std::string refusal;
  if (!bad.empty())
    refusal = std::string(tab == Tab1 ? "Square brackets [ ] inside a word '"
                                      : "Square brackets [ ] inside word '") +
              bad + "' not properly established";
  else if (const std::string braced = BracedKeyWord(text); !braced.empty())
    refusal = "The description of category " + c.Code + " cannot be saved: its key-word '" +
              braced + "' holds a brace { }, which a key-word cannot hold";
  if (!refusal.empty()) {
    dialogs_.ShowMessage(refusal);
    // The old description is put back and split and checked again, so that the category's derived
    // state matches its text once more.
    c.Description = old;
    c.SplitDescription();
    c.CheckKeyWords(bad);
    return;
  }
  classification::Modified = true;
  form_.SetRows(tab == Tab1 ? List::ListBox4 : List::ListBox5, {});
  (tab == Tab1 ? classification::ListBox4Refs : classification::ListBox5Refs).clear();
  c.ShowKeyWords(tab == Tab1 ? 4 : 5, engineView_);
  shown_[tab] = i;
  // The other tab must not keep the old text, which its Save changes would put back.
  if (shown_[1 - tab] == i) ShowCategory(1 - tab, i);
  classification::RebuildWordIndex(engineView_);
  if (remembered >= 0 && classification::WordIndex.Count() > 0)
    form_.SelectRow(List::ListBox1, std::min(remembered, classification::WordIndex.Count() - 1));
}

void Form1Handlers::BitBtn1Click() {
  Guarded([&] { SaveChanges(Tab1); });
}

void Form1Handlers::BitBtn8Click() {
  Guarded([&] { SaveChanges(Tab2); });
}

// ---- Add and clear ----

void Form1Handlers::KeyWordButton(const KeyWordAction& a) {
  if (!working_) return;
  const std::string w = plat::Trim(form_.Edit1Text());
  // An empty or blank-only key word ends with the action's own message.
  if (w.empty()) return dialogs_.ShowMessage(a.emptyKeyWord);
  // In brackets such a word would break the key-word pattern, or be split by the next read.
  if (a.add && !KeyWordFits(w))
    return dialogs_.ShowMessage(
        "The key-word '" + w +
        "' cannot be added: a key-word holds no blank, no control character, none of the "
        "characters . , : ; ? \\ ( ) \" ! @ # $ % * + = and no bracket [ ] or brace { }");
  // Lower-cased and bracketed as the word index holds its entries. For a removal the row is looked
  // up before the categories change.
  const std::string bracketed = "[" + plat::AnsiLowerCase(w) + "]";
  const int foundRow = a.add ? -1 : classification::FindWordIndexEntry(bracketed);
  const int tab = form_.ActiveTab() == Tab::TabSheet1 ? Tab1 : Tab2;
  const int highlighted = HighlightedCategory(tab);
  // noSelection is read only for highlighted actions, which is why the every-category actions
  // leave both entries null.
  if (a.highlighted && highlighted < 0) return dialogs_.ShowMessage(a.noSelection[tab]);

  PanelDisabled panel(form_);
  int first = 0, last = Categories.Count() - 1;
  if (a.highlighted) {
    first = last = highlighted;
    // A highlighted group on tab 2 takes its whole group.
    const std::string& group = Categories.Objects(highlighted)->Code;
    // A non-lowest category highlighted on tab 2 extends the range over the following categories
    // while common::CodeWithin(group, code, 4) holds for them.
    if (tab == Tab2 && !Categories.Objects(highlighted)->IsLowest)
      while (last + 1 < Categories.Count() &&
             common::CodeWithin(group, Categories.Objects(last + 1)->Code, 4))
        ++last;
  }
  std::vector<int> changed;
  for (int i = first; i <= last; ++i) {
    TKatZaw& c = *Categories.Objects(i);
    // Only lowest-level categories take key words; the "where it applies" actions also skip
    // categories for which KeyWordApplies fails.
    if (!c.IsLowest || (a.whereItApplies && !c.KeyWordApplies(w))) continue;
    if (a.add ? c.AddKeyWord(w) : c.RemoveKeyWord(w)) {
      changed.push_back(i);
      classification::Modified = true;
    }
  }
  if (!changed.empty()) {
    if (highlighted >= 0 && Categories.Objects(highlighted)->IsLowest)
      ShowCategory(tab, highlighted);
    // The other tab must not keep an old text, which its Save changes would put back.
    const int other = shown_[1 - tab];
    // changed was filled in ascending order of i, which binary_search requires.
    if (other >= 0 && std::binary_search(changed.begin(), changed.end(), other))
      ShowCategory(1 - tab, other);
    classification::RebuildWordIndex(engineView_);
    const int count = classification::WordIndex.Count();
    // A row found before the rebuild may lie past the end of the rebuilt index.
    const int row = a.add ? classification::FindWordIndexPrefix(bracketed)
                          : std::min(foundRow, count - 1);
    if (row >= 0) PositionWordIndex(row);
  }
  // The panel is enabled again before the message box, so the window works once the message is
  // closed.
  panel.Enable();
  if (changed.empty())
    dialogs_.ShowMessage(std::string(a.nothingChangedBefore) + w + a.nothingChangedAfter);
}

void Form1Handlers::BitBtn2Click() {
  // Adds the key word to the highlighted category, or to the whole group highlighted on tab 2.
  static const KeyWordAction a{true,
                               true,
                               false,
                               "None key-word declared",
                               {"No category selected", "No category selected"},
                               "A key-word '",
                               "' have been added to a selected category before"};
  Guarded([&] { KeyWordButton(a); });
}

void Form1Handlers::BitBtn4Click() {
  // Adds the key word to every lowest-level category where KeyWordApplies holds.
  static const KeyWordAction a{true,  false, true, "No key-word specified", {nullptr, nullptr},
                               "No need to add a key-word '", "' to any category"};
  Guarded([&] { KeyWordButton(a); });
}

void Form1Handlers::BitBtn5Click() {
  // Clears the key word from the highlighted category or group.
  static const KeyWordAction a{false,
                               true,
                               false,
                               "No key-word specified",
                               {"No category selected", "A category not selected"},
                               "A key-word '",
                               "' not found in a selected category"};
  Guarded([&] { KeyWordButton(a); });
}

void Form1Handlers::BitBtn7Click() {
  // Clears the key word from every lowest-level category.
  static const KeyWordAction a{false, false, false, "No key-word specified", {nullptr, nullptr},
                               "A key-word '", "' not found in any category"};
  Guarded([&] { KeyWordButton(a); });
}

}  // namespace indexer
