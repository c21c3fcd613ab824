// Key words typed or selected with "2nd" unchecked and checked, and the choice of a category in
// the two lists with the change of their page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoderProject.h"
#include "coding/Categories.h"
#include "coding/CodingProject.h"

namespace coder_test {
namespace {

using namespace coding;
using Lines = std::vector<std::string>;

class KeyWords : public CoderTest {
 protected:
  void SetUp() override {
    CoderTest::SetUp();
    WriteProject();
    ASSERT_TRUE(Open());
  }
  // The codes listed on the pre-selected page, checked against PreSelected.
  Lines Listed() const {
    Lines codes;
    for (const std::string& line : ui.window.preSelected) codes.push_back(line.substr(0, 4));
    EXPECT_EQ(PreSelected.size(), codes.size());
    return codes;
  }
  // Searches that listed anew (each empties the pre-selected list first).
  int Searches() const { return ui.window.preSelectedClears; }
};

const Lines kCook = {"1112", "1113"};

TEST_F(KeyWords, TheFirstWordIsSearchedAtEveryChangeAndAnEmptyEditLeavesTheList) {
  ui.TypeEdit1("c");  // no key of one letter: nothing changes
  EXPECT_TRUE(Listed().empty());
  ui.TypeEdit1("co");
  ui.TypeEdit1("coo");
  EXPECT_EQ(Listed(), kCook);
  ui.TypeEdit1("cook");
  ui.TypeEdit1("cooks");
  EXPECT_EQ(Listed(), kCook);
  const int searches = Searches();
  ui.TypeEdit1("");
  EXPECT_EQ(Listed(), kCook);
  EXPECT_EQ(Searches(), searches);
  ui.TypeEdit1("chef");
  EXPECT_EQ(Listed(), Lines{"1113"});
}

TEST_F(KeyWords, SelectedTextWithTheSecondWordOffAndOn) {
  struct Case {
    bool second;
    std::string firstWord, selected;
    std::string edit1, edit3;
    Lines listed;
    int searches;  // the search runs once for the selection, once more for a changed edit
  };
  const Case cases[] = {
      {false, "", "  cook\t", "cook", "", kCook, 2},
      {false, "cook", " cook ", "cook", "", kCook, 1},  // the edit does not change
      {false, "", "cook  chef", "cook  chef", "", Lines{"1113"}, 2},  // several words in one edit
      {false, "cook", "", "", "", kCook, 0},            // nothing selected: the list stays
      {true, "cook", "chef", "cook", "chef", Lines{"1113"}, 2},
      {true, "cook", "zzzz", "cook", "zzzz", kCook, 2},
      {true, "cook", " ", "cook", "", kCook, 1},  // nothing selected: the first word alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.second ? "2nd " : "") + "'" + c.selected + "'");
    SetUp();
    ui.TypeEdit1(c.firstWord);
    if (c.second) {
      ui.ClickCheckBox();
      ui.TypeEdit3("baker");  // a second word before the selection
      EXPECT_TRUE(Listed().empty());  // cook and baker share no category
    }
    const int searches = Searches();
    ui.Select(c.selected);
    EXPECT_EQ(ui.window.edit1, c.edit1);
    EXPECT_EQ(ui.window.edit3, c.edit3);
    EXPECT_EQ(Listed(), c.listed);
    EXPECT_EQ(Searches() - searches, c.searches);
    EXPECT_EQ(SelectedCategory, -1);
  }
}

TEST_F(KeyWords, TheCheckBoxSwitchesTheEditsAndSearchesWithTheFirstWordWhenUnchecked) {
  ui.TypeEdit1("cook");
  ui.ClickPreSelected(0);
  const int searches = Searches();
  ui.ClickCheckBox();
  EXPECT_FALSE(ui.window.edit1Enabled);
  EXPECT_TRUE(ui.window.edit3Enabled);
  EXPECT_EQ(ui.window.edit1, "cook");
  EXPECT_EQ(Searches(), searches);  // no search when checked
  EXPECT_EQ(SelectedCategory, Categories.IndexOf("1112"));
  ui.TypeEdit1("chef");  // Edit1 cannot be edited now
  EXPECT_EQ(ui.window.edit1, "cook");
  ui.TypeEdit3("chef");
  EXPECT_EQ(Listed(), Lines{"1113"});

  ui.ClickCheckBox();
  EXPECT_TRUE(ui.window.edit1Enabled);
  EXPECT_FALSE(ui.window.edit3Enabled);
  EXPECT_EQ(ui.window.edit3, "");
  EXPECT_EQ(Listed(), kCook);  // the first word alone
  ui.ClickCheckBox();
  ui.window.edit1.clear();
  const int before = Searches();
  ui.ClickCheckBox();  // unchecked with an empty first word: no search
  EXPECT_EQ(Searches(), before);
}

TEST_F(KeyWords, ChoosingACategoryInEitherList) {
  ui.TypeEdit1("cook");
  ui.ClickPreSelected(1);
  EXPECT_EQ(SelectedCategory, Categories.IndexOf("1113"));
  EXPECT_EQ(ui.window.memo1, "head chef and cook");
  const int cooks = Categories.IndexOf("2122");
  ui.ClickCategory(cooks);
  EXPECT_EQ(SelectedCategory, cooks);
  EXPECT_EQ(ui.window.memo3, "baker of bread");
  EXPECT_EQ(ui.window.preSelectedItem, 1);  // the other list keeps its selection
  // A click that leaves no item selected changes nothing.
  ui.ClickPreSelected(-1);
  ui.ClickCategory(-1);
  EXPECT_EQ(SelectedCategory, cooks);
  // A category without a description empties the box.
  ui.ClickCategory(Categories.IndexOf("1000"));
  EXPECT_EQ(ui.window.memo3, "");
}

TEST_F(KeyWords, SwitchingToTheFullClassificationCentresTheChosenCategory) {
  struct Case {
    int index, height, topRow;
  } cases[] = {{100, 440, 84}, {10, 440, 0}, {100, 200, 93}, {16, 440, 0}, {17, 440, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " at " + std::to_string(c.height));
    ui.window.fullInFront = false;
    ui.TypeEdit1(Categories.Strings(c.index));  // its code is a key
    ASSERT_EQ(Listed().front(), Categories.Strings(c.index));
    ui.ClickPreSelected(0);
    ui.window.categoryListHeight = c.height;
    ui.SwitchCategoryPage();
    EXPECT_EQ(ui.window.categoryItem, c.index);
    EXPECT_EQ(ui.window.categoryTopRow, c.topRow);
    EXPECT_EQ(ui.window.memo3, Categories.Objects(c.index)->Description);
    EXPECT_EQ(SelectedCategory, c.index);
  }
}

TEST_F(KeyWords, SwitchingToThePreSelectedPageAddsTheChosenCategoryOnce) {
  ui.TypeEdit1("cook");
  ui.window.fullInFront = true;
  const int baker = Categories.IndexOf("2122");
  ui.ClickCategory(baker);
  ui.SwitchCategoryPage();
  const Lines expected = {"1112", "1113", "2122"};
  EXPECT_EQ(Listed(), expected);
  EXPECT_EQ(ui.window.preSelected.back(), "2122 " + Categories.Objects(baker)->Name);
  EXPECT_EQ(ui.window.preSelectedItem, 2);
  EXPECT_EQ(ui.window.memo1, "baker of bread");
  ui.SwitchCategoryPage();
  ui.SwitchCategoryPage();
  EXPECT_EQ(Listed(), expected);
  EXPECT_EQ(ui.window.preSelectedItem, 2);
  // A listed category is selected where it stands.
  ui.window.fullInFront = true;
  ui.ClickCategory(Categories.IndexOf("1112"));
  ui.SwitchCategoryPage();
  EXPECT_EQ(ui.window.preSelectedItem, 0);

  // After a change of case the list is empty: the chosen category is its only item, and
  // clicking it chooses that category.
  ui.session.BitBtn1Click();
  EXPECT_TRUE(Listed().empty());
  ui.window.fullInFront = true;
  ui.ClickCategory(baker);
  ui.SwitchCategoryPage();
  EXPECT_EQ(Listed(), Lines{"2122"});
  SelectedCategory = -1;
  ui.ClickPreSelected(0);
  EXPECT_EQ(SelectedCategory, baker);

  // With no category chosen, a change of page changes nothing else.
  SelectedCategory = -1;
  ui.window.categoryItem = -1;
  ui.SwitchCategoryPage();
  ui.SwitchCategoryPage();
  EXPECT_EQ(ui.window.categoryItem, -1);
  EXPECT_EQ(Listed(), Lines{"2122"});
}

}  // namespace
}  // namespace coder_test
