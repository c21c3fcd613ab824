/*
 * These tests exercise the four key-word buttons (add to one category, add to all, clear from one,
 * clear from all) and the Save changes buttons of the two description editors. Each case opens the
 * standard test classification, puts the form into a given tab and selection, types into Edit1 or
 * an editor, and runs the handler. It then compares every description with
 * indexer_testing::EditingDescriptions, with the expected changes laid over it. Message boxes are
 * queued beforehand with their answer and exact text, so both a handler's message and its silence
 * are checked. A change must set classification::Modified, switch Panel1 off and on, rebuild the
 * word index and reposition its selection, while a refusal leaves all of these alone. The last
 * test takes saved descriptions through Save1Click and reads the written version back with the
 * coding reader.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Session.h"
#include "cat_RecordingCategoryWindow.h"
#include "classification/WordIndex.h"
#include "coding/Categories.h"
#include "coding/ClassificationReader.h"
#include "coding/CodingProject.h"
#include "coding/MessageSinks.h"

using namespace indexer;
using indexer_testing::RecordingForm1Index;
using indexer_testing::Session;
using plat::MsgAnswer;
using Rows = std::vector<std::string>;
using Descriptions = std::map<std::string, std::string>;

namespace {

using Button = void (Form1Handlers::*)();
// Pointers to the four button handlers let a single case table choose which one to run.
constexpr Button Add1 = &Form1Handlers::BitBtn2Click;
constexpr Button AddAll = &Form1Handlers::BitBtn4Click;
constexpr Button Clear1 = &Form1Handlers::BitBtn5Click;
constexpr Button ClearAll = &Form1Handlers::BitBtn7Click;

// What the user highlighted before pressing the button.
enum class Pick {
  Tab1None,    // tab 1 after choosing "stolarz" in the word index, no row selected
  Tab1Row,     // tab 1 after choosing "stolarz", its only row (0111) selected
  Tab2None,    // tab 2, no row of ListBox3 selected
  Tab2Group,   // tab 2, group 0110 (0111 and 0112)
  Tab2Lowest,  // tab 2, the code given
};

// Each refusal message is built as "The key-word '", then the word exactly as typed (blanks and
// tab included), then this tail.
const std::string kRefused =
    "' cannot be added: a key-word holds no blank, no control character, none of the characters "
    ". , : ; ? \\ ( ) \" ! @ # $ % * + = and no bracket [ ] or brace { }";

}  // namespace

TEST(KeyWordButtons, HandlerByTabBySelectionByTypedWord) {
  struct Case {
    const char* what;
    Button button;
    Pick pick;
    std::string code;   // for Tab2Lowest
    std::string typed;  // Edit1
    std::string message;
    Descriptions after;  // the descriptions that change
  } cases[] = {
      // Add to the highlighted one.
      {"add, group", Add1, Pick::Tab2Group, "", "stol", "", {{"0111", "[stol]arz meblowy"}}},
      {"add, lowest, capitals", Add1, Pick::Tab2Lowest, "0180", " Stol ", "",
       {{"0180", "tapicer {[Stol]}"}}},
      {"add, tab 1 row", Add1, Pick::Tab1Row, "", "stol", "", {{"0111", "[stol]arz meblowy"}}},
      {"add, tab 2 none", Add1, Pick::Tab2None, "", "stol", "No category selected", {}},
      {"add, tab 1 none", Add1, Pick::Tab1None, "", "stol", "No category selected", {}},
      {"add, blanks", Add1, Pick::Tab2Lowest, "0180", "   ", "None key-word declared", {}},
      {"add, there before", Add1, Pick::Tab2Lowest, "0112", "STOL",
       "A key-word 'STOL' have been added to a selected category before", {}},
      {"add, a blank inside", Add1, Pick::Tab2Lowest, "0180", "a b", "The key-word 'a b" + kRefused,
       {}},
      {"add, a bracket", Add1, Pick::Tab2Lowest, "0180", "[a", "The key-word '[a" + kRefused, {}},
      {"add, a brace", Add1, Pick::Tab2Lowest, "0180", "a}", "The key-word 'a}" + kRefused, {}},
      {"add, a full stop", Add1, Pick::Tab2Lowest, "0180", "a.b", "The key-word 'a.b" + kRefused,
       {}},
      {"add, a tab", Add1, Pick::Tab2Lowest, "0180", "a\tb", "The key-word 'a\tb" + kRefused, {}},
      // Add to all that apply.
      {"add all, tab 2", AddAll, Pick::Tab2Lowest, "0180", "stol", "",
       {{"0111", "[stol]arz meblowy"}, {"0172", "[stol]arka okienna"}}},
      {"add all, tab 1 none", AddAll, Pick::Tab1None, "", "Stol", "",
       {{"0111", "[stol]arz meblowy"}, {"0172", "[stol]arka okienna"}}},
      {"add all, nothing applies", AddAll, Pick::Tab2None, "", "zzz",
       "No need to add a key-word 'zzz' to any category", {}},
      {"add all, empty", AddAll, Pick::Tab2None, "", "", "No key-word specified", {}},
      {"add all, refused", AddAll, Pick::Tab2None, "", "a,b", "The key-word 'a,b" + kRefused, {}},
      // Clear from the highlighted one.
      {"clear, lowest", Clear1, Pick::Tab2Lowest, "0112", "stol", "", {{"0112", "stolarz"}}},
      {"clear, group", Clear1, Pick::Tab2Group, "", "STOL", "", {{"0112", "stolarz"}}},
      {"clear, tab 2 none", Clear1, Pick::Tab2None, "", "stol", "A category not selected", {}},
      {"clear, tab 1 none", Clear1, Pick::Tab1None, "", "stol", "No category selected", {}},
      {"clear, not there", Clear1, Pick::Tab2Lowest, "0180", "stol",
       "A key-word 'stol' not found in a selected category", {}},
      {"clear, tab 1 row without it", Clear1, Pick::Tab1Row, "", "stol",
       "A key-word 'stol' not found in a selected category", {}},
      {"clear, any word", Clear1, Pick::Tab2Lowest, "0180", "a b",
       "A key-word 'a b' not found in a selected category", {}},
      {"clear, blanks", Clear1, Pick::Tab2Lowest, "0112", " ", "No key-word specified", {}},
      // Clear from all indexed by.
      {"clear all", ClearAll, Pick::Tab1None, "", "stol", "", {{"0112", "stolarz"}}},
      {"clear all, not there", ClearAll, Pick::Tab2None, "", "zzz",
       "A key-word 'zzz' not found in any category", {}},
      {"clear all, empty", ClearAll, Pick::Tab2None, "", "", "No key-word specified", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    s.Open();
    switch (c.pick) {
      case Pick::Tab1None:
        s.ChooseWord("stolarz");
        break;
      case Pick::Tab1Row:
        s.ChooseWord("stolarz");
        s.ClickListBox2(0);
        break;
      case Pick::Tab2None:
        break;
      case Pick::Tab2Group:
        s.ClickCategory("0110");
        break;
      case Pick::Tab2Lowest:
        s.ClickCategory(c.code);
        break;
    }
    // The typed word is set after the pick because ChooseWord itself fills Edit1.
    s.form.edit1 = c.typed;
    const std::string status = s.form.status;
    // The row of "[stol]" before the handler runs is where a clear is expected to leave the
    // selection.
    const int stolRow = s.WordRow("[stol]");
    const std::vector<bool> panelBefore = s.form.panelChanges;
    const int selectedBefore = s.Selected(List::ListBox1);
    if (!c.message.empty()) s.dialogs.ExpectBox(MsgAnswer::Ok, c.message);
    (s.h.*c.button)();
    EXPECT_TRUE(s.dialogs.Done());

    // Every description is compared, not just the changed ones, so a change to an unexpected
    // category also fails.
    Descriptions expected = indexer_testing::EditingDescriptions();
    for (const auto& [code, d] : c.after) expected[code] = d;
    for (const auto& [code, d] : expected) EXPECT_EQ(s.Description(code), d) << code;
    const bool changed = !c.after.empty();
    // Modified is expected to be set exactly when some description changed.
    EXPECT_EQ(classification::Modified, changed);
    if (!changed) {
      EXPECT_EQ(s.Selected(List::ListBox1), selectedBefore);
      EXPECT_EQ(s.form.status, status);
      continue;
    }
    // Panel1 went off during the change and is on again.
    ASSERT_EQ(s.form.panelChanges.size(), panelBefore.size() + 2);
    EXPECT_EQ(s.form.panelChanges.back(), true);
    EXPECT_EQ(s.form.panelChanges[panelBefore.size()], false);
    // The word index is rebuilt and positioned: an add on the first entry of the key word's
    // family, a clear on the row the key word had before.
    const bool add = c.button == Add1 || c.button == AddAll;
    const int row = add ? s.WordRow("[stol]") : stolRow;
    ASSERT_GE(row, 0);
    EXPECT_EQ(s.Selected(List::ListBox1), row);
    EXPECT_EQ(s.form.topRow[RecordingForm1Index(List::ListBox1)], std::max(row - 12, 0));
    // The status line is derived from the selected row and the row count of the rebuilt index.
    EXPECT_EQ(s.form.status,
              LineStatus(row, static_cast<int>(s.form.wordIndexRows.size()), '.'));
    // The highlighted lowest-level category is shown again with its new key words.
    if (c.pick == Pick::Tab2Lowest) {
      // Group 0110 shows an empty description even after its members change, as the last check
      // below confirms.
      EXPECT_EQ(s.form.editor[1], Rows{s.Description(c.code)});
    }
    if (c.pick == Pick::Tab1Row) {
      EXPECT_EQ(s.form.editor[0], Rows{s.Description("0111")});
      EXPECT_EQ(s.form.listBox4, Rows{"[stol]"});
    }
    if (c.pick == Pick::Tab2Group) {
      EXPECT_EQ(s.form.editor[1], Rows{""});
    }
  }
}

TEST(KeyWordButtons, TheOtherTabShowsACategoryThatChanged) {
  struct Case {
    std::string shownOnTab1;
    bool refreshed;
  } cases[] = {{"0111", true}, {"0171", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shownOnTab1);
    Session s;
    s.Open();
    // "meblowy" leads tab 1 to 0111, and "biurowy" to 0171. Add-all from tab 2 with 0180 selected
    // then changes 0111 but not 0171.
    s.ChooseWord(c.shownOnTab1 == "0111" ? "meblowy" : "biurowy");
    s.ClickListBox2(0);
    // Unsaved text in the first editor is replaced only when that tab shows the changed category.
    s.form.editor[0] = {"typed, not saved"};
    s.ClickCategory("0180");
    s.form.edit1 = "stol";
    s.h.BitBtn4Click();
    ASSERT_EQ(s.Description("0111"), "[stol]arz meblowy");
    if (c.refreshed) {
      EXPECT_EQ(s.form.editor[0], Rows{"[stol]arz meblowy"});
      EXPECT_EQ(s.form.listBox4, Rows{"[stol]"});
      // A Save changes there keeps the key word.
      s.form.activeTab = classification::Tab::TabSheet1;
      // After the refresh, Save changes on tab 1 writes the refreshed text, so the key word that
      // was just added is kept.
      s.h.BitBtn1Click();
      EXPECT_EQ(s.Description("0111"), "[stol]arz meblowy");
    } else {
      EXPECT_EQ(s.form.editor[0], Rows{"typed, not saved"});
    }
  }
}

TEST(KeyWordButtons, TheRowOfAClearIsKeptWithinTheRebuiltIndex) {
  Session s;
  // [zzzz] is the last entry; cleared, its row is gone.
  s.Open("plan.z07", {{"0180", "tapicer zzzz [zzzz]"}});
  const int last = static_cast<int>(s.form.wordIndexRows.size()) - 1;
  ASSERT_EQ(s.WordRow("[zzzz]"), last);
  s.form.edit1 = "zzzz";
  s.h.BitBtn7Click();
  ASSERT_EQ(s.Description("0180"), "tapicer zzzz zzzz");
  ASSERT_EQ(s.form.wordIndexRows.size(), static_cast<size_t>(last));
  EXPECT_EQ(s.Selected(List::ListBox1), last - 1);
  EXPECT_EQ(s.form.status, LineStatus(last - 1, last, '.'));
  // A key word the index never had as such: no row, the status stays.
  s.Open("plan.z08", {{"0180", "[ab]c [abc]"}});
  s.form.edit1 = "abc";
  s.h.BitBtn7Click();
  EXPECT_EQ(s.Description("0180"), "[ab]c abc");
  EXPECT_EQ(s.Selected(List::ListBox1), -1);
  EXPECT_EQ(s.form.status, "Currently processing classification file 'plan.z08'");
}

TEST(DescriptionEditors, AKeyPressEnablesSaveChanges) {
  Session s;
  s.Open();
  EXPECT_FALSE(s.form.Enabled(Control::BitBtn1));
  // Any key in Memo2 enables BitBtn1, and any key in Memo3 (Enter included) enables BitBtn8. Each
  // affects only its own button.
  s.h.Memo2KeyPress('x');
  EXPECT_TRUE(s.form.Enabled(Control::BitBtn1));
  EXPECT_FALSE(s.form.Enabled(Control::BitBtn8));
  s.h.Memo3KeyPress(13);
  EXPECT_TRUE(s.form.Enabled(Control::BitBtn8));
  // A word-index choice disables the first one.
  s.ChooseWord("tapicer");
  EXPECT_FALSE(s.form.Enabled(Control::BitBtn1));
  EXPECT_TRUE(s.form.Enabled(Control::BitBtn8));
}

TEST(DescriptionEditors, SaveChangesByTabAndText) {
  struct Case {
    const char* what;
    int tab;  // 1 or 2
    std::string code;
    Rows lines;  // the editor's own lines
    std::string message;
    std::string after;  // the description afterwards
    Rows keyWords;
  } cases[] = {
      {"two lines", 1, "0111", {"alpha", "beta"}, "", "alpha beta", {}},
      {"after a hyphen", 2, "0111", {"alpha-", "beta"}, "", "alpha-beta", {}},
      {"after a blank", 2, "0111", {"alpha ", "beta"}, "", "alpha beta", {}},
      {"key words", 1, "0111", {"[stol]arz", "{[mebl]}"}, "", "[stol]arz {[mebl]}",
       {"[mebl]", "[stol]"}},
      {"bad bracket, tab 1", 1, "0111", {"a[b"},
       "Square brackets [ ] inside a word 'a[b' not properly established", "stolarz meblowy", {}},
      {"bad bracket, tab 2", 2, "0112", {"x [y"},
       "Square brackets [ ] inside word '[y' not properly established", "[stol]arz", {}},
      {"text on a group", 2, "0110", {"grupa"},
       "Category 0110 is not of the lowest level: a description cannot be saved for it", "", {}},
      {"blanks on a group", 2, "0110", {"  "}, "", "", {}},
      {"empty, lowest", 2, "0180", {" ", ""},
       "The description of category 0180 must not be empty: it cannot be saved", "tapicer", {}},
      // Byte 26 ends a file that is read: the version could never be written.
      {"Ctrl+Z, tab 1", 1, "0111", {"Other occupations\x1a of category 2325"},
       "The description of category 0111 holds a Ctrl+Z character, which cannot be saved: a "
       "file that is read ends at it",
       "stolarz meblowy", {}},
      {"Ctrl+Z, tab 2", 2, "0180", {"Other occupations", "\x1a of category 2325"},
       "The description of category 0180 holds a Ctrl+Z character, which cannot be saved: a "
       "file that is read ends at it",
       "tapicer", {}},
      // A brace between the brackets: the word index and the coder would read two key words.
      {"brace inside the brackets, tab 1", 1, "0111", {"sedzia [jud{g}e]"},
       "The description of category 0111 cannot be saved: its key-word '[jud{g}e]' holds a "
       "brace { }, which a key-word cannot hold",
       "stolarz meblowy", {}},
      {"braces inside the brackets, tab 2", 2, "0180", {"sedzia [{judge}]"},
       "The description of category 0180 cannot be saved: its key-word '[{judge}]' holds a "
       "brace { }, which a key-word cannot hold",
       "tapicer", {}},
      {"braces around the brackets", 1, "0111", {"sedzia {[judge]}"}, "", "sedzia {[judge]}",
       {"[judge]"}},
      {"braces beside a key word", 2, "0180", {"text {hidden} [judge]"}, "",
       "text {hidden} [judge]", {"[judge]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    s.Open();
    const int tab = c.tab - 1;
    if (c.tab == 1) {
      // Tab 1 reaches the code through a word of its description, then takes the first ListBox2
      // row.
      s.ChooseWord(c.code == "0112" ? "[stol]arz" : c.code == "0180" ? "tapicer" : "meblowy");
      s.ClickListBox2(0);
    } else {
      s.ClickCategory(c.code);
    }
    const Rows keyWordsBefore = c.tab == 1 ? s.form.listBox4 : s.form.listBox5;
    s.form.editor[tab] = c.lines;
    const Control button = c.tab == 1 ? Control::BitBtn1 : Control::BitBtn8;
    // The button is forced on so the test can show that it goes off after both success and
    // refusal.
    s.form.enabled[button] = true;
    if (!c.message.empty()) s.dialogs.ExpectBox(MsgAnswer::Ok, c.message);
    (s.h.*(c.tab == 1 ? &Form1Handlers::BitBtn1Click : &Form1Handlers::BitBtn8Click))();
    EXPECT_TRUE(s.dialogs.Done());
    EXPECT_EQ(s.Description(c.code), c.after);
    EXPECT_FALSE(s.form.Enabled(button));  // for success and failure alike
    EXPECT_TRUE(s.form.Enabled(Control::Panel1));
    EXPECT_EQ(s.form.editor[tab], c.lines);  // the editor keeps its text
    const Rows& keyWords = c.tab == 1 ? s.form.listBox4 : s.form.listBox5;
    // Modified is set only when the save succeeded.
    EXPECT_EQ(classification::Modified, c.message.empty());
    if (c.message.empty()) {
      EXPECT_EQ(keyWords, c.keyWords);
    } else {
      EXPECT_EQ(keyWords, keyWordsBefore);
      // The words and key words are those of the old text again.
      const classification::TKatZaw& k = *classification::Categories.Objects(s.CategoryRow(c.code));
      std::string bad;
      classification::TKatZaw copy(k.Code);
      copy.IsLowest = k.IsLowest;
      copy.Description = c.after;
      copy.SplitDescription();
      copy.CheckKeyWords(bad);
      EXPECT_EQ(k.Words.Count(), copy.Words.Count());
      EXPECT_EQ(k.KeyWords.Count(), copy.KeyWords.Count());
    }
  }
}

TEST(DescriptionEditors, ATextTheCodePageCannotHoldIsRefused) {
  Session s;
  s.Open();
  s.ClickCategory("0111");
  s.form.editor[1] = {"nowy"};
  // With this flag, the editor reports a character outside the code page. The save is refused,
  // Modified stays off, and Panel1 is enabled again.
  s.form.editorOutsideCodePage = true;
  s.dialogs.ExpectBox(MsgAnswer::Ok,
                      "The description holds a character that the Windows-1250 code page lacks: "
                      "it cannot be saved");
  s.h.BitBtn8Click();
  EXPECT_TRUE(s.dialogs.Done());
  EXPECT_EQ(s.Description("0111"), "stolarz meblowy");
  EXPECT_FALSE(classification::Modified);
  EXPECT_TRUE(s.form.Enabled(Control::Panel1));
}

TEST(DescriptionEditors, TheWordIndexRowStaysWithinTheRebuiltIndex) {
  Session s;
  s.Open();
  s.ClickCategory("0111");
  const int count = static_cast<int>(s.form.wordIndexRows.size());
  // The last word-index row is selected. Saving "stolarz" drops "meblowy", so the index shrinks by
  // one and the selection is clamped to count - 2. Unlike the key-word buttons, this leaves the
  // status text unchanged.
  s.form.selected[RecordingForm1Index(List::ListBox1)] = count - 1;
  const std::string status = s.form.status;
  s.form.editor[1] = {"stolarz"};  // one word fewer
  s.h.BitBtn8Click();
  ASSERT_EQ(s.form.wordIndexRows.size(), static_cast<size_t>(count - 1));
  EXPECT_EQ(s.Selected(List::ListBox1), count - 2);
  EXPECT_EQ(s.form.status, status);
  // No row selected stays none.
  s.form.selected[RecordingForm1Index(List::ListBox1)] = -1;
  s.form.editor[1] = {"stolarz nowy"};
  s.h.BitBtn8Click();
  EXPECT_EQ(s.Selected(List::ListBox1), -1);
  // Nothing selected in the tab's list: nothing happens.
  s.form.selected[RecordingForm1Index(List::ListBox3)] = -1;
  s.form.editor[1] = {"x"};
  s.h.BitBtn8Click();
  EXPECT_EQ(s.Description("0111"), "stolarz nowy");
}

TEST(DescriptionEditors, TheOtherTabShowsTheSavedText) {
  Session s;
  s.Open();
  s.ClickCategory("0111");
  s.ChooseWord("meblowy");
  s.ClickListBox2(0);
  s.form.editor[0] = {"[stol]arz", "meblowy"};
  s.h.BitBtn1Click();
  // Both tabs show 0111. A save on the first tab updates the second tab's editor and key words,
  // with the lines joined by a blank.
  EXPECT_EQ(s.form.editor[1], Rows{"[stol]arz meblowy"});
  EXPECT_EQ(s.form.listBox5, Rows{"[stol]"});
}

// Braces outside the brackets are saved, written and read by the coder, who finds both
// categories under their key word.
TEST(DescriptionEditors, BracesOutsideTheBracketsReachTheCoderUnderTheKeyWord) {
  Session s;
  s.Open("plan.z07");
  s.ChooseWord("meblowy");
  s.ClickListBox2(0);
  s.form.editor[0] = {"sedzia {[judge]}"};
  s.h.BitBtn1Click();
  s.ClickCategory("0180");
  s.form.editor[1] = {"text {hidden} [judge]"};
  s.h.BitBtn8Click();
  ASSERT_EQ(s.Description("0111"), "sedzia {[judge]}");
  ASSERT_EQ(s.Description("0180"), "text {hidden} [judge]");
  // The save question is answered Yes and the written confirmation Ok, so plan.z08 is written next
  // to plan.z07.
  s.dialogs.ExpectBox(MsgAnswer::Yes);
  s.dialogs.ExpectBox(MsgAnswer::Ok);
  s.h.Save1Click();
  ASSERT_TRUE(s.dialogs.Done());

  // The coding module's state is reset before and after, so the read neither depends on nor leaves
  // state for other tests. CodeWidth 4 matches the four-digit codes.
  coding::ResetSessionState();
  coding::CodeWidth = 4;
  coding::RecordingMessageSink sink;
  cat_test::RecordingCategoryWindow window;
  ASSERT_TRUE(coding::ReadClassificationFile(s.dir.File("plan.z08"), sink, window));
  // The coder's index holds the key word under the capitals "JUDGE". Each of its references leads
  // back, through CategoryIndex, to a category code.
  const std::optional<coding::TKatKlucz> key = coding::KeyWordIndex.Find("JUDGE");
  ASSERT_TRUE(key.has_value());
  std::set<std::string> codes;
  for (const coding::TIndeks& ref : key->Refs) codes.insert(coding::Categories.Objects(ref.CategoryIndex)->Code);
  EXPECT_EQ(codes, (std::set<std::string>{"0111", "0180"}));
  coding::ResetSessionState();
}
