// The walks from case to case at both ends of the data with each option, the display of a
// case, the respondent chooser and the options.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CoderProject.h"
#include "coder/CaseNavigation.h"
#include "coding/AnswersToCode.h"
#include "coding/Categories.h"
#include "coding/CodingProject.h"
#include "coding/DataFiles.h"

namespace coder_test {
namespace {

using Lines = std::vector<std::string>;

class Navigation : public CoderTest {
 protected:
  void SetUp() override {
    CoderTest::SetUp();
    WriteProject();
    ASSERT_TRUE(Open());
  }
  void Place(const std::string& at) {
    coding::CurrentRecord = at[0] - '0';
    coding::CurrentOccupation = at[2] - '0';
  }
};

// Applicable answers of the default data: 0/0 0/1 2/1 3/0 3/1 4/0; respondent 1 has none.
TEST_F(Navigation, TheFourButtonsAtBothEndsWithEachOption) {
  enum Button { Next, Prev, NextRecord, PrevRecord };
  struct Case {
    Button button;
    int option;
    std::string from, to;  // to empty: runs off with message
    std::string message;
  };
  const std::string last = coder::LastOccupationMessage, first = coder::FirstOccupationMessage,
                    lastRecord = coder::LastRecordMessage, firstRecord = coder::FirstRecordMessage;
  const Case cases[] = {
      {Next, 0, "0/0", "0/1", ""},      {Next, 0, "0/1", "2/1", ""},  // passes 0002 and 0003's first
      {Next, 0, "2/1", "3/0", ""},      {Next, 0, "3/1", "4/0", ""},
      {Next, 0, "4/0", "", last},       {Next, 1, "0/1", "1/0", ""},
      {Next, 1, "4/0", "4/1", ""},      {Next, 1, "4/1", "", last},
      {Prev, 0, "3/0", "2/1", ""},      {Prev, 0, "2/1", "0/1", ""},
      {Prev, 0, "0/1", "0/0", ""},      {Prev, 0, "0/0", "", first},
      {Prev, 1, "2/0", "1/1", ""},      {Prev, 1, "0/0", "", first},
      {NextRecord, 0, "0/0", "3/0", ""}, {NextRecord, 0, "0/1", "2/1", ""},
      {NextRecord, 0, "3/1", "", lastRecord}, {NextRecord, 0, "4/0", "", lastRecord},
      {NextRecord, 1, "0/0", "1/0", ""}, {NextRecord, 1, "4/1", "", lastRecord},
      {PrevRecord, 0, "4/0", "3/0", ""}, {PrevRecord, 0, "3/0", "0/0", ""},
      {PrevRecord, 0, "2/1", "0/1", ""}, {PrevRecord, 0, "0/0", "", firstRecord},
      {PrevRecord, 1, "3/0", "2/0", ""}, {PrevRecord, 1, "0/1", "", firstRecord},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.button) + " option " + std::to_string(c.option) + " from " + c.from);
    coding::ShowNotApplicable = c.option;
    Place(c.from);
    coder::ShowCurrentCase(ui.window);
    ui.window.edit1 = "kept";  // a run-off leaves the display as it was
    const size_t logged = ui.window.log.size();
    if (!c.message.empty()) ui.dialogs.ExpectBox(plat::MsgAnswer::Ok, c.message);
    switch (c.button) {
      case Next: ui.session.BitBtn1Click(); break;
      case Prev: ui.session.BitBtn2Click(); break;
      case NextRecord: ui.session.BitBtn3Click(); break;
      case PrevRecord: ui.session.BitBtn4Click(); break;
    }
    EXPECT_TRUE(ui.dialogs.Done());
    EXPECT_EQ(Current(), c.to.empty() ? c.from : c.to);
    if (c.to.empty()) {
      EXPECT_EQ(ui.window.log.size(), logged);
      EXPECT_EQ(ui.window.edit1, "kept");
    } else {
      EXPECT_EQ(ui.window.edit1, "");
    }
  }
}

TEST_F(Navigation, TheSearchesForAnswersToCodeIgnoreTheOptionsAndGoForwardOnly) {
  // 0/1 and 3/0 coded: to code are 0/0, 2/1, 3/1 and 4/0.
  for (const char* at : {"0/1", "3/0"}) {
    Place(at);
    coding::Respondents[static_cast<size_t>(coding::CurrentRecord)]
        .Occupations[static_cast<size_t>(coding::CurrentOccupation)]
        .SetCategory(0);
    coding::AnswersToCode.Update(coding::CurrentRecord, coding::CurrentOccupation);
  }
  using Walk = std::function<bool(coder::CoderWindow&, plat::IDialogs&)>;
  const Walk next = coder::GoNextNotCoded, inField = coder::GoNextNotCodedInField;
  struct Case {
    Walk walk;
    std::string from, to, message;
  };
  const Case cases[] = {
      {next, "0/0", "2/1", ""},
      {next, "2/1", "3/1", ""},
      {next, "3/1", "4/0", ""},
      {next, "4/0", "", coder::NoneAfterThisMessage},  // those before it remain
      {inField, "0/0", "4/0", ""},
      {inField, "0/1", "2/1", ""},
      {inField, "2/1", "3/1", ""},
      {inField, "3/1", "", coder::NoneInFieldMessage},
      {inField, "4/0", "", coder::NoneInFieldMessage},
  };
  for (int option : {0, 1}) {
    coding::ShowNotApplicable = option;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.from + " option " + std::to_string(option));
      Place(c.from);
      if (!c.message.empty()) ui.dialogs.ExpectBox(plat::MsgAnswer::Ok, c.message);
      EXPECT_EQ(c.walk(ui.window, ui.dialogs), c.message.empty());
      EXPECT_TRUE(ui.dialogs.Done());
      EXPECT_EQ(Current(), c.to.empty() ? c.from : c.to);
    }
  }
  // Find non-coded starts again from the first respondent.
  Place("4/0");
  ui.session.mainMenuZnajdzClick();
  EXPECT_EQ(Current(), "0/0");

  // With nothing left to code, the forward search says that all is coded.
  for (const char* at : {"0/0", "2/1", "3/1", "4/0"}) {
    Place(at);
    coding::Respondents[static_cast<size_t>(coding::CurrentRecord)]
        .Occupations[static_cast<size_t>(coding::CurrentOccupation)]
        .SetMissing();
    coding::AnswersToCode.Update(coding::CurrentRecord, coding::CurrentOccupation);
  }
  Place("0/0");
  ui.dialogs.ExpectBox(plat::MsgAnswer::Ok, coder::AllCodedMessage);
  EXPECT_FALSE(coder::GoNextNotCoded(ui.window, ui.dialogs));
  EXPECT_EQ(coder::CountOccupations(), 0);
}

TEST_F(Navigation, TheForwardSearchThatRunsOffSaysWhatIsLeftToCode) {
  // Each applicable answer (0/0 0/1 2/1 3/0 3/1 4/0) is coded except those left to code.
  struct Case {
    std::string from;
    std::vector<std::string> toCode;
    std::string message;
  };
  const std::string all = coder::AllCodedMessage, onlyThis = coder::OnlyThisOneLeftMessage,
                    before = coder::NoneAfterThisMessage;
  const Case cases[] = {
      {"4/0", {}, all},
      {"2/0", {}, all},  // a current answer that is not applicable
      {"4/0", {"4/0"}, onlyThis},
      {"3/1", {"3/1"}, onlyThis},
      {"4/0", {"0/0"}, before},
      {"4/0", {"0/0", "4/0"}, before},
      {"3/1", {"2/1", "3/1"}, before},
  };
  for (int option : {0, 1}) {
    coding::ShowNotApplicable = option;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.from + " option " + std::to_string(option) + " left " + std::to_string(c.toCode.size()));
      for (const char* at : {"0/0", "0/1", "2/1", "3/0", "3/1", "4/0"}) {
        Place(at);
        coding::TZawod& answer = coding::Respondents[static_cast<size_t>(coding::CurrentRecord)]
                                     .Occupations[static_cast<size_t>(coding::CurrentOccupation)];
        if (std::find(c.toCode.begin(), c.toCode.end(), at) != c.toCode.end())
          answer.ClearCode();
        else
          answer.SetMissing();
        coding::AnswersToCode.Update(coding::CurrentRecord, coding::CurrentOccupation);
      }
      ASSERT_EQ(coder::CountOccupations(), static_cast<int32_t>(c.toCode.size()));
      Place(c.from);
      const size_t logged = ui.window.log.size();
      ui.dialogs.ExpectBox(plat::MsgAnswer::Ok, c.message);
      EXPECT_FALSE(coder::GoNextNotCoded(ui.window, ui.dialogs));
      EXPECT_TRUE(ui.dialogs.Done());
      EXPECT_EQ(Current(), c.from);
      EXPECT_EQ(ui.window.log.size(), logged);
    }
  }
}

TEST_F(Navigation, ShowingACaseResetsTheChoiceAndShowsOnlyTheFieldsWithText) {
  ui.TypeEdit1("cook");
  ASSERT_FALSE(ui.window.preSelected.empty());
  ui.ClickPreSelected(0);
  ui.ClickCheckBox();
  ui.TypeEdit3("chef");
  ui.window.fullInFront = true;
  ui.window.categoryItem = 5;
  ui.window.memo3 = "shown";
  ASSERT_FALSE(ui.window.edit1Enabled);

  ui.session.BitBtn3Click();  // 0/0 -> 3/0
  EXPECT_EQ(Current(), "3/0");
  EXPECT_FALSE(ui.window.fullInFront);
  EXPECT_TRUE(ui.window.preSelected.empty());
  EXPECT_TRUE(coding::PreSelected.empty());
  EXPECT_EQ(ui.window.categoryItem, -1);
  EXPECT_EQ(ui.window.memo1, "");
  EXPECT_EQ(ui.window.memo3, "");
  EXPECT_EQ(coding::SelectedCategory, -1);
  EXPECT_EQ(ui.window.respondentEntry, 2);
  EXPECT_EQ(ui.window.edit1, "");
  EXPECT_EQ(ui.window.edit3, "");
  EXPECT_FALSE(ui.window.checked);
  EXPECT_TRUE(ui.window.edit1Enabled);
  EXPECT_FALSE(ui.window.edit3Enabled);
  EXPECT_EQ(ui.window.info[1].text, "CHEF      ");
  EXPECT_EQ(ui.window.info[2].text, "     ");  // blanks are a text to show
  EXPECT_TRUE(ui.window.info[2].visible);

  ui.session.BitBtn1Click();  // 3/1: the second variable declares no branch
  EXPECT_EQ(ui.window.variableName, "Second job");
  EXPECT_EQ(ui.window.info[1].text, "WAITER    ");
  EXPECT_FALSE(ui.window.info[2].visible);
  ui.session.BitBtn2Click();  // 3/0 again: the branch reappears
  EXPECT_TRUE(ui.window.info[2].visible);
  EXPECT_EQ(ui.window.info[2].label, "Branch");
  EXPECT_EQ(ui.window.variableName, "First job");
}

TEST_F(Navigation, TheRespondentChooser) {
  // Entries 0..3 stand for respondents 0, 2, 3, 4.
  ui.window.edit1 = "x";
  ui.ChooseRespondentEntry(1);
  EXPECT_EQ(Current(), "2/0");  // shown although this answer is not applicable
  EXPECT_EQ(ui.window.edit1, "");
  EXPECT_EQ(ui.window.respondentEntry, 1);

  // Typed text that leaves no entry selected: the current respondent's entry again.
  ui.window.edit1 = "x";
  ui.ChooseRespondentEntry(-1);
  EXPECT_EQ(ui.window.respondentEntry, 1);
  EXPECT_EQ(Current(), "2/0");
  EXPECT_EQ(ui.window.edit1, "x");

  // Enter on a typed ID chooses its entry; an unknown ID changes nothing.
  ui.session.ComboBox1Enter(" 0004");
  EXPECT_EQ(Current(), "3/0");
  EXPECT_EQ(ui.window.respondentEntry, 2);
  ui.session.ComboBox1Enter("0002");  // not listed
  EXPECT_EQ(Current(), "3/0");
  EXPECT_EQ(ui.window.respondentEntry, 2);

  // A respondent that is not listed selects no entry.
  ui.ChooseOption1(1);
  ui.ChooseRespondentEntry(1);
  EXPECT_EQ(Current(), "1/0");
  ui.ChooseOption1(0);
  EXPECT_EQ(ui.window.respondentEntry, -1);
  ui.ChooseRespondentEntry(-1);
  EXPECT_EQ(ui.window.respondentEntry, -1);
  EXPECT_EQ(Current(), "1/0");
}

TEST_F(Navigation, AnIdTypedWithoutEnterGivesWayToTheShownRespondentWhenTheFieldIsLeft) {
  // Entries 0..3 stand for respondents 0, 2, 3, 4 (IDs 0001, 0003, 0004, 0005).
  ui.ChooseRespondentEntry(2);
  ASSERT_EQ(Current(), "3/0");
  ASSERT_EQ(ui.window.respondentText, "0004");
  ui.TypeEdit1("cook");
  ui.ClickPreSelected(0);
  const int32_t chosen = coding::SelectedCategory;
  const size_t logged = ui.window.log.size();
  for (const char* typed : {"0003", "0002", "", "00"}) {  // listed, not listed, none, a part
    SCOPED_TRACE(typed);
    ui.TypeRespondentId(typed);
    ui.LeaveRespondentBox();
    EXPECT_EQ(ui.window.respondentEntry, 2);
    EXPECT_EQ(ui.window.respondentText, "0004");
    // Only the box changes: the case, its page and the choice on it stay.
    EXPECT_EQ(Current(), "3/0");
    EXPECT_EQ(ui.window.log.size(), logged);
    EXPECT_EQ(ui.window.edit1, "cook");
    EXPECT_EQ(coding::SelectedCategory, chosen);
  }

  // A current respondent that is not listed: the field is left empty.
  ui.ChooseOption1(1);
  ui.ChooseRespondentEntry(1);
  ui.ChooseOption1(0);
  ASSERT_EQ(Current(), "1/0");
  ui.TypeRespondentId("0004");
  ui.LeaveRespondentBox();
  EXPECT_EQ(ui.window.respondentEntry, -1);
  EXPECT_EQ(ui.window.respondentText, "");
  EXPECT_EQ(Current(), "1/0");
}

TEST_F(Navigation, TheOptions) {
  const int lists = ui.window.respondentLists;
  const size_t logged = ui.window.log.size();
  ui.ChooseOption1(1);
  EXPECT_EQ(coding::ShowNotApplicable, 1);
  EXPECT_EQ(ui.window.listed, (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(ui.window.respondentLists, lists + 1);
  EXPECT_EQ(ui.window.respondentEntry, -1);  // no ID until the case changes
  EXPECT_EQ(ui.window.log.size(), logged);   // the case is not shown again
  ui.ChooseOption1(1);
  EXPECT_EQ(ui.window.respondentLists, lists + 1);
  ui.ChooseRespondentEntry(1);
  EXPECT_EQ(Current(), "1/0");
  ui.ChooseOption1(0);
  EXPECT_EQ(ui.window.listed, (std::vector<int32_t>{0, 2, 3, 4}));
  EXPECT_EQ(Current(), "1/0");  // stays current though no longer reachable

  for (int mode : {2, 1, 0}) {
    ui.ChooseOption2(mode);
    EXPECT_EQ(coding::NavigationMode, mode);
  }
}

}  // namespace
}  // namespace coder_test
