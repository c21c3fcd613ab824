/*
 * These tests drive the browsing handlers of the indexer form through a Session: picking a word in
 * the word index (ListBox1), picking a category from that word's list (ListBox2), and picking a
 * category in the full list (ListBox3). Each case opens a classification, sets the form's selected
 * row directly, fires the handler, and then checks the recorded form and the classification
 * module's reference lists. Double click and Enter (key 13) are expected to act alike. Other keys,
 * and a selection of -1, must leave everything as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Session.h"

using namespace indexer;
using indexer_testing::RecordingForm1Index;
using indexer_testing::Session;
using Rows = std::vector<std::string>;

TEST(WordIndexChoice, ListsTheCategoriesOfTheWordOnTheFirstTab) {
  struct Case {
    const char* what;
    bool byEnter;
    char key;
  } cases[] = {{"double click", false, 0}, {"Enter", true, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    // All three descriptions hold "[stol]arz", so that one word-index row refers to 0111, 0112 and
    // 0180. Choosing "tapicer" and clicking its row first leaves text in the first editor, which
    // the later choice must clear.
    s.Open("plan.z07", {{"0111", "[stol]arz meblowy"}, {"0112", "tapicer [stol]arz"},
                        {"0180", "[stol]arz"}});
    // What the first tab showed before goes.
    s.ChooseWord("tapicer");
    s.ClickListBox2(0);
    // BitBtn1 is switched on by hand so the test can show that a word choice switches it off
    // again.
    s.form.enabled[Control::BitBtn1] = true;
    ASSERT_EQ(s.form.editor[0], Rows{"tapicer [stol]arz"});
    // Starting from the second tab shows that the word choice brings the first tab forward.
    s.form.ActivateTab(classification::Tab::TabSheet2);

    s.form.selected[RecordingForm1Index(List::ListBox1)] = s.WordRow("[stol]arz");
    if (c.byEnter)
      s.h.ListBox1KeyPress(c.key);
    else
      s.h.ListBox1DblClick();
    // The brackets are stripped, so "[stol]arz" gives "stol".
    EXPECT_EQ(s.form.edit1, "stol");  // the stem alone
    // The leading blanks differ by category (six for 0111 and 0112, four for 0180), keeping the
    // indentation the full category list uses.
    EXPECT_EQ(s.form.listBox2,
              (Rows{"      0111: Category 0111", "      0112: Category 0112", "    0180: Category 0180"}));
    ASSERT_EQ(classification::ListBox2Refs.size(), 3u);
    EXPECT_EQ(classification::ListBox2Refs[2]->Code, "0180");
    // Each ListBox2 reference carries the category's row in the full category list. This is what a
    // later double click uses to jump there.
    EXPECT_EQ(classification::ListBox2Refs[2]->Index, s.CategoryRow("0180"));
    // A new word leaves no category chosen, so the editor, key-word list and BitBtn1 of the first
    // tab are reset together.
    EXPECT_EQ(s.Selected(List::ListBox2), -1);
    EXPECT_EQ(s.form.editor[0], Rows{""});
    EXPECT_TRUE(s.form.listBox4.empty());
    EXPECT_TRUE(classification::ListBox4Refs.empty());
    EXPECT_FALSE(s.form.Enabled(Control::BitBtn1));
    EXPECT_EQ(s.form.activeTab, classification::Tab::TabSheet1);
  }
}

TEST(WordIndexChoice, OtherKeysAndNoSelectionDoNothing) {
  Session s;
  s.Open();
  s.form.selected[RecordingForm1Index(List::ListBox1)] = s.WordRow("tapicer");
  // Neither 'a' nor the Escape key (27) acts like Enter.
  s.h.ListBox1KeyPress('a');
  s.h.ListBox1KeyPress(27);
  EXPECT_TRUE(s.form.listBox2.empty());
  s.form.selected[RecordingForm1Index(List::ListBox1)] = -1;
  s.h.ListBox1DblClick();
  s.h.ListBox1KeyPress(13);
  EXPECT_EQ(s.form.edit1, "");
  // Open left TabSheet2 active, and the ignored choices do not switch away from it.
  EXPECT_EQ(s.form.activeTab, classification::Tab::TabSheet2);
}

TEST(CategoryChoice, ShowsTheCategoryWithItsKeyWords) {
  Session s;
  // The braces around "{[mebl]}" still yield the key word "[mebl]", while the plain "stolarz"
  // yields none.
  s.Open("plan.z07", {{"0111", "[stol]arz {[mebl]} stolarz"}});
  s.ChooseWord("[stol]arz");
  s.ClickListBox2(0);
  EXPECT_EQ(s.form.editor[0], Rows{"[stol]arz {[mebl]} stolarz"});
  // Key words are listed sorted, so "[mebl]" comes before "[stol]" even though the text has them
  // the other way round.
  EXPECT_EQ(s.form.listBox4, (Rows{"[mebl]", "[stol]"}));
  ASSERT_EQ(classification::ListBox4Refs.size(), 2u);
  EXPECT_EQ(classification::ListBox4Refs[1]->Code, "[stol]");
  EXPECT_EQ(classification::ListBox4Refs[1]->Index, 1);
  // The same on the second tab; neither changes a Save changes button.
  s.form.enabled[Control::BitBtn8] = true;
  s.ClickCategory("0111");
  EXPECT_EQ(s.form.editor[1], Rows{"[stol]arz {[mebl]} stolarz"});
  EXPECT_EQ(s.form.listBox5, (Rows{"[mebl]", "[stol]"}));
  EXPECT_TRUE(s.form.Enabled(Control::BitBtn8));
  // A group shows its empty description and no key words.
  s.ClickCategory("0110");
  EXPECT_EQ(s.form.editor[1], Rows{""});
  EXPECT_TRUE(s.form.listBox5.empty());
  // No selected row: nothing happens.
  s.form.selected[RecordingForm1Index(List::ListBox3)] = -1;
  // Text typed into the editor survives only because the click returns early when nothing is
  // selected.
  s.form.editor[1] = {"typed"};
  s.h.ListBox3Click();
  EXPECT_EQ(s.form.editor[1], Rows{"typed"});
}

TEST(CategoryChoice, FromTheFirstTabToTheSecondWithTheTopRow12Above) {
  struct Case {
    std::string code;
    bool byEnter;
  } cases[] = {{"0111", false}, {"0111", true}, {"1119", false}, {"9991", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Session s;
    // Only the chosen code's description holds "wybrany", so ListBox2 has exactly one row, row 0.
    s.Open("plan.z07", {{c.code, "wybrany"}});
    s.ChooseWord("wybrany");
    s.form.selected[RecordingForm1Index(List::ListBox2)] = 0;
    if (c.byEnter)
      s.h.ListBox2KeyPress(13);
    else
      s.h.ListBox2DblClick();
    const int i = s.CategoryRow(c.code);
    EXPECT_EQ(s.Selected(List::ListBox3), i);
    EXPECT_EQ(s.form.topRow[RecordingForm1Index(List::ListBox3)], std::max(i - 12, 0));
    EXPECT_EQ(s.form.editor[1], Rows{"wybrany"});
    EXPECT_EQ(s.form.activeTab, classification::Tab::TabSheet2);
  }
  // Other keys, and no selected row, do nothing.
  Session s;
  s.Open();
  s.ChooseWord("tapicer");
  // With nothing selected in ListBox2, the double click does nothing. Once row 0 is selected, a
  // space is still ignored, so ListBox3 stays unselected and the first tab, brought forward by
  // ChooseWord, stays active.
  s.h.ListBox2DblClick();
  s.form.selected[RecordingForm1Index(List::ListBox2)] = 0;
  s.h.ListBox2KeyPress(' ');
  EXPECT_EQ(s.Selected(List::ListBox3), -1);
  EXPECT_EQ(s.form.activeTab, classification::Tab::TabSheet1);
}
