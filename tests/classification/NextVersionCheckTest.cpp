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
    EXPECT_TRUE(
        ReadClassificationText(testing_support::CrLf(classification_testing::ValidClassification())));
    for (const auto& e : Categories) {
      if (!lowest && e.object->IsLowest) lowest = e.object.get();
      if (!group && !e.object->IsLowest) group = e.object.get();
    }
  }
};

}  // namespace

TEST(NextVersionFault, NamesTheFirstCategoryThatWouldNotComeBackAndWhy) {
  const std::string word100(100, 'w');
  struct Case {
    const char* what;
    std::function<TKatZaw*(Held&)> change;  // the category changed
    std::string fault;  // a part of the message, % for the code; empty for none
  } cases[] = {
      {"nothing changed", [](Held& h) { return h.lowest; }, ""},
      {"blanks that the written form does not keep",
       [](Held& h) {
         h.lowest->Description = "  a;b, c.d  " + std::string(70, 'x') + ",y   z ";
         h.lowest->Name = " Name ";
         h.lowest->ShortLabel = h.lowest->Name;
         return h.lowest;
       },
       ""},
      {"a key-word operation that breaks the pattern",
       [](Held& h) {
         h.lowest->Description = "a b";
         h.lowest->AddKeyWord("a b");
         return h.lowest;
       },
       "the next Open would report: Error in category %: square brackets [ ] in word "
       "'[a' do not follow the required patterns"},
      {"the only key word removed",
       [](Held& h) {
         h.lowest->Description = "{[a]}";
         h.lowest->SplitDescription();
         EXPECT_TRUE(h.lowest->RemoveKeyWord("a"));
         return h.lowest;
       },
       "the next Open would report: Error in category %: a description is missing for the "
       "lowest level category"},
      {"a description on a group", [](Held& h) {
         h.group->Description = "x";
         return h.group;
       },
       "the next Open would report: Error in category %: a description available for category "
       "which is not the lowest level one"},
      {"an empty field line",
       [](Held& h) {
         h.lowest->Name = "n";
         h.lowest->ShortLabel = "  ";
         return h.lowest;
       },
       "the next Open would report: Error in line "},
      {"braces that the coder refuses", [](Held& h) {
         h.lowest->Description = "a {b";
         return h.lowest;
       },
       "the coder would report: parentheses { } in category description do not follow the "
       "required patterns"},
      {"a key word longer than a line",
       [&](Held& h) {
         h.lowest->Description = "[" + word100 + "]";
         return h.lowest;
       },
       "square brackets [ ] in word '[" + word100.substr(0, 77) + "'"},
      {"a word longer than a line",
       [&](Held& h) {
         h.lowest->Description = word100;
         return h.lowest;
       },
       // The place of the difference, with the text around it.
       "its description would come back as '..." + word100.substr(0, 30) + " " +
           word100.substr(0, 22) + "' instead of '..." + word100.substr(0, 52) + "'"},
      {"a name that begins with =", [](Held& h) {
         h.lowest->Name = "=x";
         return h.lowest;
       },
       "its name would come back as 'x' instead of '=x'"},
      {"a short label with a tab at a line end",
       [](Held& h) {
         h.lowest->ShortLabel = std::string(76, 's') + "\t x";
         return h.lowest;
       },
       "its short label would come back as"},
  };
  for (const Case& c : cases) {
    Held h;
    const TKatZaw& at = *c.change(h);
    std::string fault = NextVersionFault();
    if (c.fault.empty()) {
      EXPECT_EQ(fault, "") << c.what;
      continue;
    }
    std::string expected = c.fault;
    if (size_t p = expected.find('%'); p != std::string::npos) expected.replace(p, 1, at.Code);
    EXPECT_NE(fault.find("category " + at.Code + " would not come back"), std::string::npos)
        << c.what << ": " << fault;
    EXPECT_NE(fault.find(expected), std::string::npos) << c.what << ": " << fault;
  }
}

TEST(NextVersionFault, LeavesTheModelAsItWas) {
  Held h;
  h.lowest->Description = "a b";
  h.lowest->AddKeyWord("a b");
  HeaderLines.push_back("kept");
  const int count = Categories.Count();
  const std::string missing = MissingCode;
  ClassificationErrors = {"earlier"};
  EXPECT_NE(NextVersionFault(), "");
  EXPECT_EQ(Categories.Count(), count);
  EXPECT_EQ(h.lowest, Categories.Objects(Categories.IndexOf(h.lowest->Code)));
  EXPECT_EQ(h.lowest->Description, "[a b]");
  EXPECT_EQ(HeaderLines.back(), "kept");
  EXPECT_EQ(MissingCode, missing);
  EXPECT_EQ(ClassificationErrors, std::vector<std::string>{"earlier"});
}

TEST(NextVersionFault, TheFirstCategoryInCodeOrder) {
  Held h;
  TKatZaw* last = Categories.Objects(Categories.Count() - 1);
  last->Name = "=late";
  h.lowest->Description = "a {b";
  std::string fault = NextVersionFault();
  EXPECT_NE(fault.find("category " + h.lowest->Code + " "), std::string::npos) << fault;
}
