// The five coding actions on every state of an answer, with the counters, flags and displays
// they change, and the move after an action in each navigation mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoderProject.h"
#include "coder/CaseNavigation.h"
#include "coding/Categories.h"
#include "coding/CodingProject.h"
#include "coding/DataFiles.h"
#include "coding/MessageSinks.h"

namespace coder_test {
namespace {

using namespace coding;

class Actions : public CoderTest {
 protected:
  void SetUp() override {
    CoderTest::SetUp();
    WriteProject();
    ASSERT_TRUE(Open());
  }
  void Show(int32_t r, int32_t v) {
    CurrentRecord = r;
    CurrentOccupation = v;
    coder::ShowCurrentCase(ui.window);
  }
  void ChooseCategory(const std::string& code) { ui.ClickCategory(Categories.IndexOf(code)); }
  const TZawod& Answer(int32_t r, int32_t v) const {
    return Respondents[static_cast<size_t>(r)].Occupations[static_cast<size_t>(v)];
  }
};

enum class State { None, Coded, Missing, NotApplicableByFilter, NotApplicableByAction, NotApplicableCategory };
enum class Act { Code, CodeNothingChosen, NotApplicable, Missing, Repeat, RepeatBeforeAnyCode, Cancel };

// Respondent 0005 (index 4) has one applicable answer, 4/0; 0002 (index 1) has none.
TEST_F(Actions, EveryActionOnEveryStateOfAnAnswer) {
  struct Case {
    State state;
    Act act;
    std::string code;  // after the action
    bool applicable, hasApplicable;
    int coded, total;  // changes of CodedCount and TotalToCode
    bool changed, progress;
  };
  using S = State;
  using A = Act;
  const Case cases[] = {
      {S::None, A::Code, "1113", true, true, +1, 0, true, true},
      {S::None, A::CodeNothingChosen, "", true, true, 0, 0, false, false},
      {S::None, A::NotApplicable, "9999", false, false, +1, 0, true, true},
      {S::None, A::Missing, "9998", true, true, +1, 0, true, true},
      {S::None, A::Repeat, "1234", true, true, +1, 0, true, true},
      {S::None, A::RepeatBeforeAnyCode, "", true, true, 0, 0, false, false},
      {S::None, A::Cancel, "", true, true, 0, 0, false, false},

      {S::Coded, A::Code, "1113", true, true, 0, 0, true, false},
      {S::Coded, A::CodeNothingChosen, "1112", true, true, 0, 0, false, false},
      {S::Coded, A::NotApplicable, "9999", false, false, 0, 0, true, false},
      {S::Coded, A::Missing, "9998", true, true, 0, 0, true, false},
      {S::Coded, A::Repeat, "1234", true, true, 0, 0, true, false},
      {S::Coded, A::Cancel, "", true, true, -1, 0, true, true},

      {S::Missing, A::Code, "1113", true, true, 0, 0, true, false},
      {S::Missing, A::NotApplicable, "9999", false, false, 0, 0, true, false},
      {S::Missing, A::Missing, "9998", true, true, 0, 0, true, false},
      {S::Missing, A::Cancel, "", true, true, -1, 0, true, true},

      // Not applicable by its filter: outside the total until an action brings it in.
      {S::NotApplicableByFilter, A::Code, "1113", true, true, +1, +1, true, true},
      {S::NotApplicableByFilter, A::CodeNothingChosen, "9999", false, false, 0, 0, false, false},
      {S::NotApplicableByFilter, A::NotApplicable, "9999", false, false, 0, 0, false, false},
      {S::NotApplicableByFilter, A::Missing, "9998", true, true, +1, +1, true, true},
      {S::NotApplicableByFilter, A::Repeat, "1234", true, true, +1, +1, true, true},
      {S::NotApplicableByFilter, A::RepeatBeforeAnyCode, "9999", false, false, 0, 0, false, false},
      {S::NotApplicableByFilter, A::Cancel, "", true, true, 0, +1, true, true},

      // Marked not applicable by the coder: still counted, as a coded answer.
      {S::NotApplicableByAction, A::Code, "1113", true, true, 0, 0, true, false},
      {S::NotApplicableByAction, A::NotApplicable, "9999", false, false, 0, 0, false, false},
      {S::NotApplicableByAction, A::Missing, "9998", true, true, 0, 0, true, false},
      {S::NotApplicableByAction, A::Repeat, "1234", true, true, 0, 0, true, false},
      {S::NotApplicableByAction, A::Cancel, "", true, true, -1, 0, true, true},

      // Coded with the not-applicable category itself: the code while applicable.
      {S::NotApplicableCategory, A::Code, "1113", true, true, 0, 0, true, false},
      {S::NotApplicableCategory, A::NotApplicable, "9999", true, true, 0, 0, false, false},
      {S::NotApplicableCategory, A::Missing, "9998", true, true, 0, 0, true, false},
      {S::NotApplicableCategory, A::Repeat, "1234", true, true, 0, 0, true, false},
      {S::NotApplicableCategory, A::Cancel, "", true, true, -1, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("state " + std::to_string(static_cast<int>(c.state)) + " action " +
                 std::to_string(static_cast<int>(c.act)));
    SetUp();
    ui.ChooseOption2(2);  // no move: the case stays and its boxes show the result
    const int32_t r = c.state == S::NotApplicableByFilter ? 1 : 4;
    Show(r, 0);
    switch (c.state) {
      case S::None:
      case S::NotApplicableByFilter: break;
      case S::Coded: ChooseCategory("1112"); ui.session.BitBtn5Click(); break;
      case S::Missing: ui.session.Button2Click(); break;
      case S::NotApplicableByAction: ui.session.Button1Click(); break;
      case S::NotApplicableCategory: ChooseCategory("9999"); ui.session.BitBtn5Click(); break;
    }
    if (c.act != A::RepeatBeforeAnyCode) {  // the last CODE of the run gave 1234 elsewhere
      Show(0, 0);
      ChooseCategory("1234");
      ui.session.BitBtn5Click();
    }
    Show(r, 0);
    ResultsChanged = false;
    const int32_t coded = CodedCount, total = TotalToCode;
    const size_t progressTexts = ui.window.sink.ProgressTexts.size();
    const std::string lastCode = ui.window.lastCode;

    switch (c.act) {
      case A::Code: ChooseCategory("1113"); ui.session.BitBtn5Click(); break;
      case A::CodeNothingChosen:
        ui.dialogs.ExpectBox(plat::MsgAnswer::Ok, "No category selected");
        ui.session.BitBtn5Click();
        break;
      case A::NotApplicable: ui.session.Button1Click(); break;
      case A::Missing: ui.session.Button2Click(); break;
      case A::Repeat:
      case A::RepeatBeforeAnyCode: ui.session.Button3Click(); break;
      case A::Cancel: ui.session.Button4Click(); break;
    }
    EXPECT_TRUE(ui.dialogs.Done());
    const TZawod& answer = Answer(r, 0);
    EXPECT_EQ(answer.Code(), c.code);
    EXPECT_EQ(answer.CodeLabel(), c.code.empty() ? "" : Categories.Objects(Categories.IndexOf(c.code))->Name);
    EXPECT_EQ(answer.Applicable, c.applicable);
    EXPECT_EQ(Respondents[static_cast<size_t>(r)].HasApplicable, c.hasApplicable);
    EXPECT_EQ(CodedCount - coded, c.coded);
    EXPECT_EQ(TotalToCode - total, c.total);
    EXPECT_EQ(ResultsChanged, c.changed);
    // The remaining count is the number of answers to code, and nothing is negative.
    EXPECT_EQ(TotalToCode - CodedCount, coder::CountOccupations());
    EXPECT_GE(CodedCount, 0);
    ASSERT_EQ(ui.window.sink.ProgressTexts.size(), progressTexts + (c.progress ? 1 : 0));
    if (c.progress) {
      EXPECT_EQ(ui.window.sink.ProgressTexts.back(), CodingProgressText(CodedCount, TotalToCode));
    }
    // Only CODE shows its code in Edit2, with the category's name as the tool tip.
    EXPECT_EQ(ui.window.lastCode, c.act == A::Code ? "1113" : lastCode);
    if (c.act == A::Code) {
      EXPECT_EQ(ui.window.lastCodeTip, Categories.Objects(Categories.IndexOf("1113"))->Name);
    }
    EXPECT_EQ(ui.window.codeBox, c.code);
    EXPECT_EQ(Current(), std::to_string(r) + "/0");
  }
}

TEST_F(Actions, NoActionBringsTheRemainingCountOutOfStepWithTheAnswersToCode) {
  // A not-applicable answer coded and cancelled again, then every other answer coded: the
  // progress must not claim that all is coded while it remains.
  ui.ChooseOption2(2);
  Show(1, 0);
  ui.session.Button2Click();  // MISSING brings it into the total
  ui.session.Button4Click();  // CANCEL: one more answer to code
  EXPECT_EQ(TotalToCode - CodedCount, 7);
  ui.ChooseOption2(0);
  Show(0, 0);
  for (int i = 0; i < 6; ++i) ui.session.Button2Click();
  EXPECT_EQ(Current(), "4/0");  // the walk passed through it
  EXPECT_NE(ui.window.sink.ProgressTexts.back(), CodingProgressText(CodedCount, CodedCount));
  EXPECT_EQ(TotalToCode - CodedCount, 1);
  ui.dialogs.ExpectBox(plat::MsgAnswer::Ok, coder::AllCodedMessage);
  ui.session.Button2Click();
  EXPECT_EQ(ui.window.sink.ProgressTexts.back(), "All occupations have been coded (7)");

  // Counters that were out of step already do not fall below zero. After CANCEL the current
  // answer is the one left to code: not all is coded, and none lies before it.
  CodedCount = 0;
  ui.dialogs.ExpectBox(plat::MsgAnswer::Ok, coder::OnlyThisOneLeftMessage);
  ui.session.Button4Click();
  EXPECT_EQ(CodedCount, 0);
}

TEST_F(Actions, TheCountersFollowOneAnswerThroughEveryState) {
  // Coded and total, counted from the start, after each action on one answer: the coded count
  // is the number of coded answers, not only the remaining count right.
  struct Step {
    Act act;
    int coded, total;
  };
  struct Case {
    int32_t respondent;  // 4: applicable, 1: not applicable by its filter
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {4, {{Act::Missing, 1, 0}, {Act::NotApplicable, 1, 0}, {Act::Cancel, 0, 0}, {Act::Code, 1, 0}}},
      {4, {{Act::NotApplicable, 1, 0}, {Act::Code, 1, 0}, {Act::NotApplicable, 1, 0}, {Act::Missing, 1, 0},
           {Act::Cancel, 0, 0}}},
      {1, {{Act::Code, 1, 1}, {Act::NotApplicable, 1, 1}, {Act::Cancel, 0, 1}, {Act::NotApplicable, 1, 1},
           {Act::Missing, 1, 1}}},
      {1, {{Act::Cancel, 0, 1}, {Act::Cancel, 0, 1}, {Act::Repeat, 1, 1}}},
  };
  for (const Case& c : cases) {
    SetUp();
    ui.ChooseOption2(2);
    Show(0, 0);
    ChooseCategory("1234");
    ui.session.BitBtn5Click();  // a last code for REPEAT
    Show(c.respondent, 0);
    const int32_t coded = CodedCount, total = TotalToCode;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE("respondent " + std::to_string(c.respondent) + " step " + std::to_string(i));
      const Step& step = c.steps[i];
      switch (step.act) {
        case Act::Code: ChooseCategory("1113"); ui.session.BitBtn5Click(); break;
        case Act::NotApplicable: ui.session.Button1Click(); break;
        case Act::Missing: ui.session.Button2Click(); break;
        case Act::Repeat: ui.session.Button3Click(); break;
        case Act::Cancel: ui.session.Button4Click(); break;
        default: FAIL();
      }
      EXPECT_EQ(CodedCount - coded, step.coded);
      EXPECT_EQ(TotalToCode - total, step.total);
      EXPECT_EQ(TotalToCode - CodedCount, coder::CountOccupations());
    }
  }
}

TEST_F(Actions, TheMoveAfterAnActionInEachMode) {
  struct Case {
    int mode;
    std::string from;
    Act act;
    std::string to, message;  // message: the walk found nothing and the case stays
  };
  const Case cases[] = {
      {0, "0/0", Act::Code, "0/1", ""},
      {0, "0/0", Act::Cancel, "0/1", ""},  // nothing to cancel, the move still follows
      {0, "2/0", Act::NotApplicable, "2/1", ""},  // already not applicable: no change, a move
      {0, "4/0", Act::Missing, "4/0", coder::NoneAfterThisMessage},
      {1, "0/0", Act::Code, "3/0", ""},
      {1, "0/1", Act::Missing, "2/1", ""},
      {1, "4/0", Act::Code, "4/0", coder::NoneInFieldMessage},
      {2, "0/0", Act::Code, "0/0", ""},
      {2, "2/0", Act::Cancel, "2/0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " from " + c.from);
    SetUp();
    ui.ChooseOption2(c.mode);
    Show(c.from[0] - '0', c.from[2] - '0');
    ui.TypeEdit1("cook");
    ChooseCategory("1112");
    const auto preSelected = ui.window.preSelected;
    if (!c.message.empty()) ui.dialogs.ExpectBox(plat::MsgAnswer::Ok, c.message);
    switch (c.act) {
      case Act::Code: ui.session.BitBtn5Click(); break;
      case Act::Missing: ui.session.Button2Click(); break;
      case Act::NotApplicable: ui.session.Button1Click(); break;
      default: ui.session.Button4Click(); break;
    }
    EXPECT_TRUE(ui.dialogs.Done());
    EXPECT_EQ(Current(), c.to);
    const bool moved = c.to != c.from;
    // A move shows the new case afresh; otherwise the boxes show the new code and the choice,
    // the list and the key words stay.
    const TZawod& answer = Answer(CurrentRecord, CurrentOccupation);
    EXPECT_EQ(ui.window.codeBox, answer.Code());
    EXPECT_EQ(ui.window.labelBox, answer.CodeLabel());
    EXPECT_EQ(SelectedCategory, moved ? -1 : Categories.IndexOf("1112"));
    EXPECT_EQ(ui.window.preSelected, moved ? std::vector<std::string>{} : preSelected);
    EXPECT_EQ(ui.window.edit1, moved ? "" : "cook");
  }
}

TEST_F(Actions, RepeatGivesTheCodeOfTheLastCodeAndCodeAgainCountsOnce) {
  ui.ChooseOption2(2);
  Show(0, 0);
  ChooseCategory("1234");
  ui.session.BitBtn5Click();
  EXPECT_EQ(CodedCount, 1);
  ui.session.BitBtn5Click();  // the same category again: no count, no progress
  EXPECT_EQ(CodedCount, 1);
  Show(0, 1);
  ui.session.Button2Click();
  Show(3, 0);
  ui.session.Button3Click();
  EXPECT_EQ(Answer(3, 0).Code(), "1234");
  EXPECT_EQ(Answer(3, 0).CodeLabel(), Categories.Objects(Categories.IndexOf("1234"))->Name);
  EXPECT_EQ(ui.window.codeBox, "1234");
  EXPECT_EQ(ui.window.lastCode, "1234");

  // A second click that runs inside the progress text finds the answer coded already.
  Show(3, 1);
  ui.window.pendingInput = [&] { ui.session.Button3Click(); };
  ui.session.Button3Click();
  EXPECT_EQ(CodedCount, 4);
  EXPECT_EQ(TotalToCode - CodedCount, coder::CountOccupations());
}

}  // namespace
}  // namespace coder_test
