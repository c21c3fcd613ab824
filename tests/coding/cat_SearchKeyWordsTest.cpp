// The key-word search over a classification read from a generated file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cat_ClassificationFixture.h"
#include "cat_RecordingCategoryWindow.h"
#include "coding/MessageSinks.h"
#include "coding/Categories.h"
#include "coding/ClassificationReader.h"
#include "coding/CodingProject.h"
#include "support/TempDir.h"

namespace {

using Lines = std::vector<std::string>;

// SetUp builds a fresh classification file, reads it through the real reader, then resets the
// window. Each test starts with the categories loaded but with no logged calls and no selection
// left from the read.
class Search : public ::testing::Test {
 protected:
  void SetUp() override {
    coding::ResetSessionState();
    // With a code width of four, the cases expect "12345" to find only 1234, and "123" to find
    // every code that starts with 123.
    coding::CodeWidth = 4;
    auto categories = cat_test::StandardCategories();
    auto describe = [&](const char* code, const char* text) {
      cat_test::Category(categories, code).Description = text;
    };
    // Bracketed words in the descriptions are what the queries below expect to find. In 1112, chef
    // is inside braces, and the "cook chef" case still expects 1112 to match.
    describe("1112", "[cook] in a restaurant {[chef]}");
    describe("1113", "head [chef] and [cook]");
    describe("1114", "[cook]ing [cook] helper");
    describe("1115", "[tool maker]");
    describe("1116", "[cook] and [tool maker]");
    describe("1117", "[\xaf\xd3\xa3W] keeper");  // upper-case national letters
    describe("1118", "[cooper]");
    describe("2122", "[cook] without a name");
    // The empty name makes 2122 the category whose list line is its code followed by a lone blank.
    cat_test::Category(categories, "2122").Name = "";
    dir.Write("qvr.clf", testing_support::CrLf(cat_test::ClassificationLines(categories)));
    // The read must succeed, or the searches below would run on no categories.
    ASSERT_TRUE(coding::ReadClassificationFile(dir.File("qvr.clf"), sink, window));
    // Discards the calls that the read logged on the window, so each test's log begins with its
    // own search.
    window = {};
  }
  void TearDown() override { coding::ResetSessionState(); }

  // Codes of the PreSelected entries, which must match the list's lines.
  Lines Listed() const {
    // Builds the codes from PreSelected and also checks that each list line is "Code Name" for the
    // same entry. Comparing the codes therefore checks the list box too. The loop stops at the
    // shorter size if the size check already failed.
    Lines codes;
    for (const coding::TIndeks& ref : coding::PreSelected)
      codes.push_back(coding::Categories.Strings(ref.CategoryIndex));
    EXPECT_EQ(window.PreSelectedLines.size(), codes.size());
    for (size_t i = 0; i < codes.size() && i < window.PreSelectedLines.size(); ++i) {
      const coding::TKat& kat = *coding::Categories.Objects(coding::PreSelected[i].CategoryIndex);
      EXPECT_EQ(window.PreSelectedLines[i], kat.Code + " " + kat.Name);
    }
    return codes;
  }

  testing_support::TempDir dir;
  coding::RecordingMessageSink sink;
  cat_test::RecordingCategoryWindow window;
};

// The categories whose descriptions hold [cook]. 1118's [cooper] joins them only when a query is
// cut down to COO.
const Lines kCook = {"1112", "1113", "1114", "1116", "2122"};

TEST_F(Search, ListsTheCategoriesOfTheWordsFound) {
  struct Case {
    const char* query;
    Lines codes;
  } cases[] = {
      {"cook", kCook},
      {"COOK", kCook},
      {" Cook\t", kCook},
      {"cooks", kCook},                                             // shortened to COOK
      {"cooxx", {"1112", "1113", "1114", "1116", "1118", "2122"}},  // down to COO
      {"cook chef", {"1112", "1113"}},                              // both; hidden chef counts
      {"chef   cook", {"1112", "1113"}},
      {"cook zzzz", kCook},  // second word not found
      {"zzzz cook", {}},     // only the second found
      {"1234", {"1234"}},
      {"123", {"1230", "1231", "1232", "1234", "1235", "1236", "1237", "1238"}},
      {"12345", {"1234"}},
      {"tool maker", {"1115", "1116"}},  // TOOL, and MAKER no key
      {"cook tool maker", {"1116"}},     // second word TOOL MAKER
      {"x tool maker", {}},
      {"\xbf\xf3\xb3w", {"1117"}},  // lower case national letters
  };
  for (const Case& c : cases) {
    window = {};
    // Set to a value other than -1 so that the check below shows that a successful search resets
    // it.
    coding::SelectedCategory = 3;
    coding::SearchKeyWords(c.query, window);
    EXPECT_EQ(Listed(), c.codes) << c.query;
    // Expected order: clear the pre-selected list and its description, add one line per found
    // category, then deselect the category list, clear its description and show the pre-selected
    // page.
    Lines calls = {"clear ListBox1", "clear Memo1"};
    calls.insert(calls.end(), c.codes.size(), "add ListBox1");
    calls.insert(calls.end(), {"deselect ListBox2", "clear Memo3", "show TabSheet5"});
    EXPECT_EQ(window.Calls, calls) << c.query;
    EXPECT_EQ(coding::SelectedCategory, -1) << c.query;
    // Categories persist between cases, so this also proves that the Selected flags from the
    // previous query are cleared. A flag must be set exactly for the listed codes.
    for (int i = 0; i < coding::Categories.Count(); ++i) {
      bool listed =
          std::find(c.codes.begin(), c.codes.end(), coding::Categories.Strings(i)) != c.codes.end();
      EXPECT_EQ(coding::Categories.Objects(i)->Selected, listed)
          << c.query << " " << coding::Categories.Strings(i);
    }
  }
}

TEST_F(Search, NothingFoundChangesNothing) {
  // Each query leads to no key at all. A prior "cook" search gives a pre-selection that must
  // survive untouched.
  for (const char* query : {"", "   ", "co", "12", "zzzz", "zzzz yyyy", "ab cd", "\t"}) {
    window = {};
    coding::SearchKeyWords("cook", window);
    const Lines before = Listed();
    // Only the calls made by the failing search stay in the log, and none are expected.
    window.Calls.clear();
    // A search that finds nothing leaves this at 7 rather than resetting it to -1.
    coding::SelectedCategory = 7;
    coding::SearchKeyWords(query, window);
    EXPECT_TRUE(window.Calls.empty()) << query;
    EXPECT_EQ(Listed(), before) << query;
    EXPECT_EQ(coding::SelectedCategory, 7) << query;
  }
}

TEST_F(Search, LongWordsAreShortenedToTheSameKeys) {
  // A whole information box selected: words of thousands of characters, as one word or two.
  const std::string tail(20000, 'q');
  struct Case {
    std::string longQuery, shortQuery;
  } cases[] = {
      {"cook" + tail, "cook"},
      {"coo" + tail, "coo"},
      {"12345" + tail, "1234"},
      {"cook chef" + tail, "cook chef"},
      {"cook tool maker" + tail, "cook tool maker"},
      {"zzzz cook" + tail, "zzzz cook"},
      {"cook " + tail, "cook"},  // the second word leads to no key
  };
  // Each long query must give the same list and the same call sequence as its short form, run on a
  // freshly reset window.
  for (const Case& c : cases) {
    window = {};
    coding::SearchKeyWords(c.shortQuery, window);
    const Lines expected = Listed();
    const Lines expectedCalls = window.Calls;
    window = {};
    coding::SearchKeyWords(c.longQuery, window);
    EXPECT_EQ(Listed(), expected) << c.shortQuery;
    EXPECT_EQ(window.Calls, expectedCalls) << c.shortQuery;
  }
  // A long word none of whose shortenings is a key changes nothing.
  coding::SearchKeyWords("cook", window);
  window.Calls.clear();
  // "zz" followed by 20000 q's shortens to no key, so no call is made and the earlier "cook" list
  // stays.
  coding::SearchKeyWords("zz" + tail, window);
  EXPECT_TRUE(window.Calls.empty());
  EXPECT_EQ(Listed(), kCook);
}

TEST_F(Search, ACategoryWithoutANameShowsItsCodeAndABlank) {
  coding::SearchKeyWords("cook", window);
  ASSERT_EQ(window.PreSelectedLines.size(), kCook.size());
  // 2122 sorts last among the cook categories, and its empty name leaves "2122 ".
  EXPECT_EQ(window.PreSelectedLines.back(), "2122 ");
  EXPECT_EQ(window.PreSelectedLines.front(), "1112 Category 1112");
}

TEST_F(Search, EachSearchReplacesThePreSelection) {
  coding::SearchKeyWords("cook", window);
  EXPECT_EQ(coding::PreSelected.size(), kCook.size());
  coding::SearchKeyWords("cook chef", window);
  EXPECT_EQ(Listed(), (Lines{"1112", "1113"}));
  // The second word does find keys, so the search runs and empties the list even though no
  // category holds both words. Contrast "zzzz yyyy", which makes no call at all.
  coding::SearchKeyWords("zzzz cook", window);
  EXPECT_TRUE(coding::PreSelected.empty());
  EXPECT_TRUE(window.PreSelectedLines.empty());
}

TEST_F(Search, ANewReadStartsWithClearFlags) {
  coding::SearchKeyWords("cook", window);
  // A smaller (rejected) classification replaces the lists; the search works on the new ones.
  dir.Write("small.clf", testing_support::CrLf({"#c=1112", "#d=[cook]", "#c=1113", "#d=[chef]"}));
  // The reader returns false for this file, yet the next search works on its two categories, not
  // the standard ones.
  EXPECT_FALSE(coding::ReadClassificationFile(dir.File("small.clf"), sink, window));
  EXPECT_TRUE(coding::PreSelected.empty());
  coding::SearchKeyWords("cook", window);
  EXPECT_EQ(Listed(), Lines{"1112"});
  // Index 1 of the new list holds only [chef], so the "cook" search leaves its flag clear. A flag
  // left over from the search before the read would show here.
  EXPECT_FALSE(coding::Categories.Objects(1)->Selected);
}

}  // namespace
