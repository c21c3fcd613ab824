/*
 * Tests of CheckNextVersion, which decides whether the in-memory classification would read back
 * unchanged once written. Each case builds a Held, which reads the clean classification, changes
 * one category, and compares the result: empty Refusal and Question mean the version is written, a
 * Refusal blocks it, and a Question, for names and short labels only, asks first. Messages are
 * matched by a fixed lead, a cause for each fault and a fixed tail. Other tests check that the
 * model is left as it was, that faults are listed in code order with at most ten named, and that a
 * Ctrl+Z names only its categories.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FakeIndexWindow.h"
#include "classification/ClassificationModel.h"
#include "classification/ClassificationReader.h"
#include "classification/NextVersionCheck.h"
#include "support/TempDir.h"

using namespace classification;

namespace {

// The clean test classification in memory; the first lowest-level category and the first group.
struct Held {
  TKatZaw* lowest = nullptr;
  TKatZaw* group = nullptr;
  Held() {
    // Each case builds a new Held, so each starts from a fresh read of the clean text.
    EXPECT_TRUE(
        ReadClassificationText(testing_support::CrLf(classification_testing::ValidClassification())));
    for (const auto& e : Categories) {
      if (!lowest && e.object->IsLowest) lowest = e.object.get();
      if (!group && !e.object->IsLowest) group = e.object.get();
    }
  }
};

}  // namespace

// What would come back changed refuses the save, or, for a name or short label only, asks.
enum class Outcome { Written, Refused, Asked };

TEST(CheckNextVersion, RefusesOrAsksForTheCategoryThatWouldNotComeBackAndWhy) {
  // Longer than one written line, to test words that cannot be wrapped.
  const std::string word100(100, 'w');
  struct Case {
    const char* what;
    std::function<TKatZaw*(Held&)> change;  // the category changed
    Outcome outcome;
    std::string why;  // a part of the message, % for the code
  } cases[] = {
      {"nothing changed", [](Held& h) { return h.lowest; }, Outcome::Written, ""},
      {"blanks that the written form does not keep",
       [](Held& h) {
         // Blanks the writer drops are not counted as a change: the case expects a plain write.
         h.lowest->Description = "  a;b, c.d  " + std::string(70, 'x') + ",y   z ";
         h.lowest->Name = " Name ";
         h.lowest->ShortLabel = h.lowest->Name;
         return h.lowest;
       },
       Outcome::Written, ""},
      {"a key-word operation that breaks the pattern",
       [](Held& h) {
         h.lowest->Description = "a b";
         // The whole text "a b" becomes "[a b]", which splits into the words "[a" and "b]" that
         // break the pattern.
         h.lowest->AddKeyWord("a b");
         return h.lowest;
       },
       Outcome::Refused,
       "the next Open would report: Error in category %: square brackets [ ] in word "
       "'[a' do not follow the required patterns"},
      {"the only key word removed",
       [](Held& h) {
         h.lowest->Description = "{[a]}";
         h.lowest->SplitDescription();
         // Removing the only key word leaves a lowest-level category with no description.
         EXPECT_TRUE(h.lowest->RemoveKeyWord("a"));
         return h.lowest;
       },
       Outcome::Refused,
       "the next Open would report: Error in category %: a description is missing for the "
       "lowest level category"},
      {"a description on a group", [](Held& h) {
         h.group->Description = "x";
         return h.group;
       },
       Outcome::Refused,
       "the next Open would report: Error in category %: a description available for category "
       "which is not the lowest level one"},
      {"an empty field line",
       [](Held& h) {
         h.lowest->Name = "n";
         // A short label of blanks only would be written as an empty field line.
         h.lowest->ShortLabel = "  ";
         return h.lowest;
       },
       Outcome::Refused, "the next Open would report: Error in line "},
      {"braces that the coder refuses", [](Held& h) {
         h.lowest->Description = "a {b";
         return h.lowest;
       },
       Outcome::Refused,
       "the coder would report: parentheses { } in category description do not follow the "
       "required patterns"},
      {"a description with a tab at a line end",
       [](Held& h) {
         // 76 characters, then a tab and a blank: the tab lands at a line end and the description
         // would read back different, so a refusal.
         h.lowest->Description = std::string(76, 'd') + "\t x";
         return h.lowest;
       },
       Outcome::Refused, "its description would come back as"},
      {"a key word longer than a line",
       [&](Held& h) {
         // A single key word longer than a line still reads back whole.
         h.lowest->Description = "[" + word100 + "]";
         return h.lowest;
       },
       Outcome::Written, ""},
      {"a word longer than a line",
       [&](Held& h) {
         h.lowest->Description = "a " + word100 + " b";
         h.lowest->Name = word100 + "/" + word100;
         return h.lowest;
       },
       Outcome::Written, ""},
      {"a Ctrl+Z in a description", [](Held& h) {
         // Ctrl+Z is checked in the description, name and short label alike.
         h.lowest->Description = "Other occupations\x1a of category 2325";
         return h.lowest;
       },
       Outcome::Refused, "(its description holds a Ctrl+Z character, at which a read ends the file)"},
      {"a Ctrl+Z in a name", [](Held& h) {
         h.group->Name = "a\x1a";
         return h.group;
       },
       Outcome::Refused, "(its name holds a Ctrl+Z character, at which a read ends the file)"},
      {"a Ctrl+Z in a short label", [](Held& h) {
         h.lowest->ShortLabel = "\x1a";
         return h.lowest;
       },
       Outcome::Refused, "(its short label holds a Ctrl+Z character, at which a read ends the file)"},
      {"a name that begins with =", [](Held& h) {
         // A leading = is dropped on reading, so the name would come back as x.
         h.lowest->Name = "=x";
         return h.lowest;
       },
       Outcome::Asked, "its name would come back as 'x' instead of '=x'"},
      {"a short label with a tab at a line end",
       [](Held& h) {
         // The expected message quotes only the last 30 characters after an ellipsis.
         h.lowest->ShortLabel = std::string(76, 's') + "\t x";
         return h.lowest;
       },
       Outcome::Asked, "its short label would come back as '..." + std::string(30, 's') + " x'"},
      {"a name and a short label",
       [](Held& h) {
         // Two faults of one category are joined in a single parenthesis.
         h.group->Name = "=x";
         h.group->ShortLabel = "=y";
         return h.group;
       },
       Outcome::Asked,
       "(its name would come back as 'x' instead of '=x', and its short label would come back "
       "as 'y' instead of '=y')"},
  };
  for (const Case& c : cases) {
    Held h;
    const TKatZaw& at = *c.change(h);
    const TNextVersionCheck check = CheckNextVersion();
    // The message is read from the field the outcome names; the other one must stay empty.
    const std::string& message = c.outcome == Outcome::Asked ? check.Question : check.Refusal;
    const std::string& other = c.outcome == Outcome::Asked ? check.Refusal : check.Question;
    EXPECT_EQ(other, "") << c.what;
    if (c.outcome == Outcome::Written) {
      EXPECT_EQ(message, "") << c.what;
      continue;
    }
    std::string expected = c.why;
    // The % in the expected cause is replaced by the code of the changed category.
    if (size_t p = expected.find('%'); p != std::string::npos) expected.replace(p, 1, at.Code);
    const std::string lead = c.outcome == Outcome::Asked
                                 ? "Category " + at.Code + " would not come back as it stands"
                                 : "The new version has not been written: category " + at.Code +
                                       " would not come back as it stands";
    // With one category at fault the message starts with the lead naming its code and ends with
    // the tail matching the outcome.
    EXPECT_EQ(message.find(lead), 0u) << c.what << ": " << message;
    EXPECT_NE(message.find(expected), std::string::npos) << c.what << ": " << message;
    const std::string tail = c.outcome == Outcome::Asked
                                 ? ". Names and short labels cannot be edited in this window. "
                                   "Write the new version all the same?"
                                 : ". Correct the category and save once again.";
    EXPECT_TRUE(message.ends_with(tail)) << c.what << ": " << message;
  }
}

TEST(CheckNextVersion, LeavesTheModelAsItWas) {
  Held h;
  h.lowest->Description = "a b";
  h.lowest->AddKeyWord("a b");
  // Header lines, MissingCode and ClassificationErrors are set beforehand to see that the check
  // leaves them alone.
  HeaderLines.push_back("kept");
  const int count = Categories.Count();
  const std::string missing = MissingCode;
  ClassificationErrors = {"earlier"};
  EXPECT_NE(CheckNextVersion().Refusal, "");
  EXPECT_EQ(Categories.Count(), count);
  // The same object is still stored under its code.
  EXPECT_EQ(h.lowest, Categories.Objects(Categories.IndexOf(h.lowest->Code)));
  // The bracketed text is left as the key-word operation made it.
  EXPECT_EQ(h.lowest->Description, "[a b]");
  EXPECT_EQ(HeaderLines.back(), "kept");
  EXPECT_EQ(MissingCode, missing);
  EXPECT_EQ(ClassificationErrors, std::vector<std::string>{"earlier"});
}

namespace {

// The lowest-level categories, in code order.
std::vector<TKatZaw*> Lowest() {
  std::vector<TKatZaw*> lowest;
  for (const auto& e : Categories)
    if (e.object->IsLowest) lowest.push_back(e.object.get());
  return lowest;
}

}  // namespace

// One round of corrections is enough: the message names every category at fault, in code
// order, the first ten of them and how many more.
TEST(CheckNextVersion, NamesEveryCategoryAtFault) {
  {
    Held h;
    std::vector<TKatZaw*> lowest = Lowest();
    // Thirteen lowest-level categories are needed for the second block's count.
    ASSERT_GE(lowest.size(), 13u);
    // The last category of the list, whether group or lowest.
    TKatZaw* last = Categories.Objects(Categories.Count() - 1);
    // Faults are set out of code order: the last category, then the fourth and the first
    // lowest-level ones.
    last->Description = "late {";
    lowest[3]->Description = "a {b";
    lowest[0]->Description = "a b";
    lowest[0]->AddKeyWord("a b");
    lowest[1]->Name = "=only asked";  // not refused: a name alone only asks
    const std::string refusal = CheckNextVersion().Refusal;
    EXPECT_EQ(refusal.find("The new version has not been written: 3 categories would not come back "
                           "as they stand when the file is read again: category " +
                           lowest[0]->Code + " (the next Open would report: "),
              0u)
        << refusal;
    // The three causes must follow one another in code order, each after a semicolon.
    const size_t first = refusal.find("category " + lowest[0]->Code + " (");
    const size_t second = refusal.find("; category " + lowest[3]->Code + " (the coder would report: ");
    const size_t third = refusal.find("; category " + last->Code + " (");
    EXPECT_LT(first, second) << refusal;
    EXPECT_LT(second, third) << refusal;
    EXPECT_NE(third, std::string::npos) << refusal;
    EXPECT_EQ(refusal.find(lowest[1]->Code), std::string::npos) << refusal;
    EXPECT_TRUE(refusal.ends_with("). Correct the categories and save once again.")) << refusal;
  }
  {
    Held h;
    std::vector<TKatZaw*> lowest = Lowest();
    // Thirteen names that only ask: ten are named and the rest counted as "and 3 more".
    for (size_t i = 0; i < 13; ++i) lowest[i]->Name = "=" + lowest[i]->Code;
    const TNextVersionCheck check = CheckNextVersion();
    EXPECT_EQ(check.Refusal, "");
    const std::string& q = check.Question;
    EXPECT_EQ(q.find("13 categories would not come back as they stand when the file is read "
                     "again: category " + lowest[0]->Code + " (its name would come back as '" +
                     lowest[0]->Code + "' instead of '=" + lowest[0]->Code + "'); category " +
                     lowest[1]->Code + " ("),
              0u)
        << q;
    EXPECT_NE(q.find("; category " + lowest[9]->Code + " ("), std::string::npos) << q;
    // The eleventh category is not named.
    EXPECT_EQ(q.find(lowest[10]->Code + " ("), std::string::npos) << q;
    EXPECT_TRUE(q.ends_with("'); and 3 more. Names and short labels cannot be edited in this "
                            "window. Write the new version all the same?"))
        << q;
  }
}

// A Ctrl+Z would cut the file short there: the message names the categories that hold one, not
// the faults of what is left.
TEST(CheckNextVersion, ACtrlZNamesItsCategoriesNotTheFaultsOfTheCutFile) {
  Held h;
  std::vector<TKatZaw*> lowest = Lowest();
  lowest[0]->Description = "a\x1a";
  lowest[2]->Name = "b\x1a";
  lowest[1]->Description = "a {b";  // a fault of its own, left for the next round
  // The refusal names only the Ctrl+Z categories, in code order, and nothing else.
  const std::string refusal = CheckNextVersion().Refusal;
  EXPECT_EQ(refusal, "The new version has not been written: 2 categories would not come back as "
                     "they stand when the file is read again: category " +
                         lowest[0]->Code +
                         " (its description holds a Ctrl+Z character, at which a read ends the "
                         "file); category " +
                         lowest[2]->Code +
                         " (its name holds a Ctrl+Z character, at which a read ends the file). "
                         "Correct the categories and save once again.");
}
