#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeIndexWindow.h"
#include "classification/ClassificationModel.h"
#include "classification/WordIndex.h"

using namespace classification;
using classification_testing::LoadCategories;

TEST(RebuildWordIndex, RowsCountsAndCaption) {
  LoadCategories({{"1231", "stolarz meblowy"}, {"1232", "[stol]arz"}});
  classification_testing::FakeIndexWindow w;
  RebuildWordIndex(w);
  // In the order of the keys: the bracketed stem [stol] has the key stol.
  EXPECT_EQ(w.wordIndexRows, (std::vector<std::string>{"meblowy (1)", "[stol] (1)", "stolarz (1)",
                                                       "[stol]arz (1)"}));
  EXPECT_EQ(w.label2, "List of all words and key-words (4 items)");
  ASSERT_EQ(WordIndex.Count(), 4);
  const TSlowo& e = *WordIndex.Objects(3);
  EXPECT_EQ(e.Word, "[stol]arz");
  EXPECT_EQ(e.Key.Word, "stolarz");
  EXPECT_TRUE(e.Key.Marked);
  ASSERT_EQ(e.Refs.Count(), 1);
  EXPECT_EQ(e.Refs.Objects(0)->Code, "1232");
  EXPECT_EQ(e.Refs.Objects(0)->Index, 1);
}

TEST(RebuildWordIndex, OneRowPerKeyAndOneReferencePerCategory) {
  LoadCategories({{"1000", "grupa stolarz"},  // a group: its text never counts
                  {"1231", "stolarz stolarz, [stolarz]"},
                  {"1232", "[stol]arz tapicer"},
                  {"1233", "STOLARZ"},
                  {"1234", "[stolarz] [stol]arz"}});
  classification_testing::FakeIndexWindow w;
  RebuildWordIndex(w);
  EXPECT_EQ(w.wordIndexRows, (std::vector<std::string>{"[stol] (2)", "stolarz (2)", "[stolarz] (3)",
                                                       "tapicer (1)"}));
  int at = WordIndex.IndexOf(common::TWordKey{"stolarz", true});
  ASSERT_EQ(at, 2);
  // The form met first, in the category with the lowest code, names the entry.
  EXPECT_EQ(WordIndex.Strings(at), "[stolarz]");
  const RefList& refs = WordIndex.Objects(at)->Refs;
  ASSERT_EQ(refs.Count(), 3);
  EXPECT_EQ(refs.Strings(0), "1231");
  EXPECT_EQ(refs.Strings(1), "1232");
  EXPECT_EQ(refs.Strings(2), "1234");
  EXPECT_EQ(refs.Objects(2)->Index, 4);
  EXPECT_EQ(WordIndex.IndexOf(common::TWordKey{"grupa", false}), -1);
}

TEST(RebuildWordIndex, MarkedKeyRightAfterThePlainOneAndBeforeLongerKeys) {
  // A plain word that ends in byte 255 is a key of its own, not the key word.
  LoadCategories({{"1231", "stol stolik [stol] stol\xFF stola"}});
  classification_testing::FakeIndexWindow w;
  RebuildWordIndex(w);
  ASSERT_EQ(WordIndex.Count(), 5);
  std::vector<std::string> keys;
  for (const auto& e : WordIndex) keys.push_back(e.Key.Word + (e.Key.Marked ? "+" : ""));
  ASSERT_EQ(keys[0], "stol");
  EXPECT_EQ(keys[1], "stol+");
  EXPECT_EQ(WordIndex.Objects(1)->Word, "[stol]");
  EXPECT_NE(std::find(keys.begin(), keys.end(), "stol\xFF"), keys.end());
  EXPECT_EQ(keys.back(), "stolik");
}

TEST(RebuildWordIndex, EmptyIndexAndRebuildingAgain) {
  LoadCategories({{"1000", "tekst"}, {"1100", ""}});
  classification_testing::FakeIndexWindow w;
  w.wordIndexRows = {"old"};
  RebuildWordIndex(w);
  EXPECT_TRUE(w.wordIndexRows.empty());
  EXPECT_EQ(w.label2, "List of all words and key-words (0 items)");

  LoadCategories({{"1231", "a b"}, {"1232", "b c"}});
  RebuildWordIndex(w);
  std::vector<std::string> first = w.wordIndexRows;
  RebuildWordIndex(w);
  EXPECT_EQ(w.wordIndexRows, first);
  EXPECT_EQ(WordIndex.Count(), 3);
}

TEST(RebuildWordIndex, FollowsKeyWordChanges) {
  LoadCategories({{"1231", "stolarz"}, {"1232", "stolarka"}});
  classification_testing::FakeIndexWindow w;
  RebuildWordIndex(w);
  for (const auto& e : Categories)
    if (e.object->KeyWordApplies("stol")) e.object->AddKeyWord("stol");
  RebuildWordIndex(w);
  EXPECT_EQ(w.wordIndexRows,
            (std::vector<std::string>{"[stol] (2)", "[stol]arka (1)", "[stol]arz (1)"}));
}

namespace {

// The definitions of the two look-ups, entry by entry.
int FirstEqual(const std::string& w) {
  for (int i = 0; i < WordIndex.Count(); ++i)
    if (WordIndex.Strings(i) == w) return i;
  return -1;
}
int FirstBeginning(const std::string& w) {
  for (int i = 0; i < WordIndex.Count(); ++i)
    if (WordIndex.Strings(i).starts_with(w)) return i;
  return -1;
}

}  // namespace

TEST(WordIndexLookUps, AgreeWithTheirDefinitionsOnEveryEntryAndBeside) {
  // National letters (a-ogonek, l-stroke, s-acute, z-dot), keys that share their text with a
  // plain word, two forms of one key ("[ab]c" met first, then "[abc]"), a stem with and
  // without its suffix, and the odd plain word that ends in byte 255.
  LoadCategories({{"1231", "[ab]c stol stolik [stol] st\xB9\xB3 [\xB3od\x9F] \xB3odzik z\xBF"},
                  {"1232", "[abc] [stol]arz stolarz [stol]ik ab abc x\xFF [x]"},
                  {"1233", "[kucharz] kucharz [kuch]arka Stolarz [STOLARZ]"}});
  classification_testing::FakeIndexWindow w;
  RebuildWordIndex(w);
  ASSERT_GT(WordIndex.Count(), 15);
  std::vector<std::string> probes;
  for (const auto& e : WordIndex) {
    probes.push_back(e.Word);
    probes.push_back(e.Word.substr(0, e.Word.size() - 1));
    probes.push_back(e.Word + "a");
    if (e.Word.starts_with('[')) probes.push_back(e.Word.substr(0, e.Word.find(']') + 1));
  }
  for (const char* extra : {"", "[", "[abc]", "[ab]", "[st", "zz", "[zz]", "\xFF", "a", "[x]"})
    probes.push_back(extra);
  for (const std::string& p : probes) {
    EXPECT_EQ(FindWordIndexEntry(p), FirstEqual(p)) << "'" << p << "'";
    EXPECT_EQ(FindWordIndexPrefix(p), FirstBeginning(p)) << "'" << p << "'";
  }
  // The form met first names the entry: no entry is called [abc], though the key word is there.
  EXPECT_EQ(FindWordIndexEntry("[abc]"), -1);
  EXPECT_EQ(WordIndex.Strings(FindWordIndexEntry("[ab]c")), "[ab]c");
  EXPECT_EQ(WordIndex.Strings(FindWordIndexPrefix("[stol]")), "[stol]");
  EXPECT_EQ(WordIndex.Strings(FindWordIndexPrefix("[kuch]")), "[kuch]");

  LoadCategories({{"1231", ""}});
  RebuildWordIndex(w);
  EXPECT_EQ(FindWordIndexEntry("[a]"), -1);
  EXPECT_EQ(FindWordIndexPrefix(""), -1);
}
