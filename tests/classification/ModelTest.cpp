/*
 * Unit tests of the category model: splitting a description into words and key words, checking the
 * bracket patterns of key words, showing key words in the window's lists, adding and removing key
 * words in the description text, and tidying descriptions so that they read back unchanged. Most
 * cases build a category through Lowest, which splits and then checks the description, and compare
 * word lists ignoring order through All and Sorted. Some tests share global state, the ListBox
 * reference lists and the loaded Categories, and clear or reload it themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "FakeIndexWindow.h"
#include "classification/ClassificationModel.h"
#include "classification/ClassificationReader.h"
#include "classification/NextVersionCheck.h"
#include "support/TempDir.h"

using namespace classification;

namespace {

// Copies a word list into a vector in the list's own order, for comparison.
std::vector<std::string> All(const WordList& l) {
  std::vector<std::string> v;
  for (int i = 0; i < l.Count(); ++i) v.push_back(std::string(l.Strings(i)));
  return v;
}

std::vector<std::string> Sorted(std::vector<std::string> v) {
  // The lists' own order is the collation; here only the content matters.
  std::sort(v.begin(), v.end());
  return v;
}

// A category with code 1234, left lowest-level as created, whose KeyWords come from CheckKeyWords;
// the bad word it reports is dropped here.
TKatZaw Lowest(const std::string& description) {
  TKatZaw c("1234");
  c.Description = description;
  c.SplitDescription();
  std::string bad;
  c.CheckKeyWords(bad);
  return c;
}

}  // namespace

TEST(SplitDescription, WordsStemsBracesAndPunctuation) {
  // Capitals are lowered, a bracketed stem adds itself as a second word, and braces are stripped
  // while their content counts.
  TKatZaw c = Lowest("Stolarz, [stol]arz meblowy {[tapicer]}");
  EXPECT_EQ(Sorted(All(c.Words)),
            Sorted({"stolarz", "[stol]arz", "[stol]", "meblowy", "[tapicer]"}));
  EXPECT_EQ(Sorted(All(c.KeyWords)), Sorted({"[stol]", "[tapicer]"}));

  struct Case {
    std::string description;
    std::vector<std::string> words;
  } cases[] = {
      {"", {}},
      {"   ", {}},
      {" ,.;  ?? (x)  ", {"x"}},
      {"[stol]", {"[stol]"}},
      {"kot KOT Kot", {"kot"}},
      {"a\tb c", {"a\tb", "c"}},  // only blanks and the listed punctuation separate words
      {"x-y/z'w", {"x-y/z'w"}},
      {"ZA\xA3\xA5\x8C\xC6", {"za\xB3\xB9\x9C\xE6"}},  // national letters lowered: ŁĄŚĆ
      {"[stol]]arz", {"[stol]]arz", "[stol]"}},
  };
  for (const auto& tc : cases) {
    TKatZaw k = Lowest(tc.description);
    EXPECT_EQ(Sorted(All(k.Words)), Sorted(tc.words)) << tc.description;
  }
}

TEST(SplitDescription, WordsAreInCollationOrder) {
  TKatZaw c = Lowest(
      "zeta \xB3"
      "ad alfa Beta");  // ład sorts between l and m in Polish
  // Words are kept sorted, so their order is the collation order, not the order in the text.
  EXPECT_EQ(All(c.Words), (std::vector<std::string>{"alfa", "beta",
                                                    "\xB3"
                                                    "ad",
                                                    "zeta"}));
  EXPECT_EQ(c.Words.IndexOf("beta"), 1);
  // Lookups ignore case: upper-case forms find the lower-case entries.
  EXPECT_EQ(c.Words.IndexOf("BETA"), 1);
  EXPECT_EQ(c.Words.IndexOf("\xA3" "AD"), 2);  // ŁAD
  EXPECT_EQ(c.Words.IndexOf("gamma"), -1);
}

TEST(SplitDescription, GroupCategoryHasNoWords) {
  TKatZaw c("1200");
  c.IsLowest = false;
  c.Description = "stolarz [x";
  c.SplitDescription();
  // The earlier value of bad is expected to be emptied.
  std::string bad = "old";
  c.CheckKeyWords(bad);
  EXPECT_EQ(c.Words.Count(), 0);
  EXPECT_EQ(c.KeyWords.Count(), 0);
  EXPECT_EQ(bad, "");
}

TEST(CheckKeyWords, PatternsOfTheBrackets) {
  struct Case {
    std::string description;
    std::string bad;
  } cases[] = {
      {"[stol] [stol]arz", ""},   {"x[y]", "x[y]"}, {"[]", "[]"},       {"[a", "[a"},
      {"[a]]", "[a]]"},           {"[[a]", "[[a]"}, {"a]", "a]"},       {"[a]b[c]", "[a]b[c]"},
      {"pre-[fix]", "pre-[fix]"}, {"[a,b]", "[a"},  {"{[ukryty]}", ""},
  };
  // Each description is split and checked on a fresh lowest-level category; bad holds the first
  // word breaking the pattern, or stays empty.
  for (const auto& tc : cases) {
    TKatZaw c("1234");
    c.Description = tc.description;
    c.SplitDescription();
    std::string bad;
    c.CheckKeyWords(bad);
    EXPECT_EQ(bad, tc.bad) << tc.description;
  }
}

TEST(CheckKeyWords, ReportsTheFirstBadWordAndKeepsWhatCameBefore) {
  // In collation order "[a]" comes before "[b" and "[c]".
  TKatZaw c("1234");
  // Three words, one with an unclosed bracket; the check goes in collation order and stops at the
  // first bad word.
  c.Description = "[c] [b [a]";
  c.SplitDescription();
  std::string bad;
  c.CheckKeyWords(bad);
  EXPECT_EQ(bad, "[b");
  EXPECT_EQ(All(c.KeyWords), std::vector<std::string>{"[a]"});
}

TEST(ShowKeyWords, FillsTheTargetListAndItsMirror) {
  // The reference lists are globals shared between tests, so they are emptied before and after.
  ListBox4Refs.clear();
  ListBox5Refs.clear();
  TKatZaw c = Lowest("[stol]arz {[tapicer]}");
  classification_testing::FakeIndexWindow w;
  c.ShowKeyWords(5, w);
  EXPECT_TRUE(w.listBox4.empty());
  // Key words come out in collation order, each with a reference holding its text and its row
  // index.
  EXPECT_EQ(w.listBox5, (std::vector<std::string>{"[stol]", "[tapicer]"}));
  ASSERT_EQ(ListBox5Refs.size(), 2u);
  EXPECT_EQ(ListBox5Refs[1]->Code, "[tapicer]");
  EXPECT_EQ(ListBox5Refs[1]->Index, 1);
  c.ShowKeyWords(4, w);
  c.ShowKeyWords(4, w);  // nothing is emptied first
  EXPECT_EQ(w.listBox4.size(), 4u);
  EXPECT_EQ(ListBox4Refs.size(), 4u);
  // Target 3 is neither list: the totals stay 4 + 2.
  c.ShowKeyWords(3, w);
  EXPECT_EQ(w.listBox4.size() + w.listBox5.size(), 6u);
  ListBox4Refs.clear();
  ListBox5Refs.clear();
}

TEST(AddKeyWord, MarksWhereTheWordBeginsAWord) {
  struct Case {
    std::string description, word, after;
    bool result;
  } cases[] = {
      {"stolarz meblowy", "stol", "[stol]arz meblowy", true},
      {"Stolarz, stolarka", "stol", "[Stol]arz, [stol]arka", true},
      {"[stol]arz", "stol", "[stol]arz", false},
      {"pracownik", "stol", "pracownik {[stol]}", true},
      {"ze stolarni-stolarz", "stol", "ze [stol]arni-stolarz", true},
      {"stolstolarz", "stol", "[stol]stolarz", true},
      {"a {stolarz}", "stolarz", "a {stolarz} {[stolarz]}", true},
      {"robotnik drogowy", "  DROG  ", "robotnik [drog]owy", true},
      {"stolarz", "sto.l", "stolarz {[sto.l]}", true},  // punctuation never matches the copy
      {"pracownik {[stol]}", "stol", "pracownik {[stol]}", false},
      {"(stolarz)", "stolarz", "([stolarz])", true},
      {"\xA3\xD3"
       "DKA",
       "\xB3\xF3"
       "d",
       "[\xA3\xD3"
       "D]KA",
       true},  // ŁÓDKA, the own case stays
  };
  for (const auto& tc : cases) {
    TKatZaw c = Lowest(tc.description);
    // The return tells whether the description changed; the new text shows where the marks went.
    EXPECT_EQ(c.AddKeyWord(tc.word), tc.result) << tc.description << " + " << tc.word;
    EXPECT_EQ(c.Description, tc.after) << tc.description << " + " << tc.word;
  }
}

// An occurrence right after one left alone is inside the same word: a mark there would
// make a word such as x[y] that the next Open refuses.
TEST(AddKeyWord, NeverMarksInsideAWord) {
  struct Case {
    std::string description, word, after;
  } cases[] = {
      {"sprzedawca ananas\xF3w", "na", "sprzedawca ananas\xF3w {[na]}"},  // ananasów
      {"xstolstolarz", "stol", "xstolstolarz {[stol]}"},
      {"aaa", "a", "[a]aa"},
      {"opis 1113", "1", "opis [1]113"},
      {"kmama matka", "ma", "kmama [ma]tka"},
      {"ab,abab ab", "ab", "[ab],[ab]ab [ab]"},  // punctuation starts a word, the mark does not
      {"nana na-na", "na", "[na]na [na]-na"},
  };
  for (const auto& tc : cases) {
    TKatZaw c = Lowest(tc.description);
    EXPECT_TRUE(c.AddKeyWord(tc.word)) << tc.description << " + " << tc.word;
    EXPECT_EQ(c.Description, tc.after) << tc.description << " + " << tc.word;
    std::string bad;
    // Each result must pass the pattern check, or the next Open would refuse the file.
    c.CheckKeyWords(bad);
    EXPECT_EQ(bad, "") << tc.description << " + " << tc.word;
  }
}

// Short stems repeat inside words all the time; whatever the adds and clears of a session
// mark, the next version is written and reads back.
TEST(AddKeyWord, SessionsOfAddsAndClearsOnShortStemsAlwaysSave) {
  // Reads the clean classification, with CRLF line ends, into the global model.
  ASSERT_TRUE(
      ReadClassificationText(testing_support::CrLf(classification_testing::ValidClassification())));
  std::vector<TKatZaw*> lowest;
  for (const auto& e : Categories)
    if (e.object->IsLowest && lowest.size() < 3) lowest.push_back(e.object.get());
  ASSERT_EQ(lowest.size(), 3u);

  const std::vector<std::string> stems = {"a", "na", "Ma", "an", "1", "11", "stol", "ar"};
  const std::vector<std::string> gaps = {" ", " ", ", ", "-", "/", "(", ") ", ".", ":"};
  std::minstd_rand random(20240611);  // the same sessions on every run
  auto pick = [&random](const std::vector<std::string>& from) {
    return from[random() % from.size()];
  };
  auto word = [&] {
    std::string w = pick(stems);
    // A word is one stem followed by up to two more.
    for (unsigned more = random() % 3; more > 0; --more) w += pick(stems);
    return w;
  };
  for (int session = 0; session < 40; ++session) {
    for (TKatZaw* c : lowest) {
      c->Description = word();
      // Up to three more words, each joined by a random gap.
      for (unsigned more = random() % 4; more > 0; --more) {
        c->Description += pick(gaps);
        c->Description += word();
      }
      c->SplitDescription();
    }
    for (int step = 0; step < 12; ++step) {
      TKatZaw& c = *lowest[random() % lowest.size()];
      // Three steps in four use a single stem, the rest a compound word.
      const std::string before = c.Description, w = random() % 4 ? pick(stems) : word();
      // Two steps in three add, the rest remove.
      const bool add = random() % 3 != 0;
      if (add)
        c.AddKeyWord(w);
      else
        c.RemoveKeyWord(w);
      std::string bad;
      c.CheckKeyWords(bad);
      // The message gives the operation, the word and the text before and after.
      ASSERT_EQ(bad, "") << (add ? "add " : "clear ") << w << " in '" << before << "' gave '"
                         << c.Description << "'";
    }
    // After each session the whole model must pass the next-version check with no refusal.
    ASSERT_EQ(CheckNextVersion().Refusal, "") << "session " << session;
  }
}

TEST(AddKeyWord, KeepsWordsAndKeyWordsInStep) {
  TKatZaw c = Lowest("stolarz meblowy");
  ASSERT_TRUE(c.AddKeyWord("stol"));
  // The marked word and the bare bracketed stem both enter Words.
  EXPECT_TRUE(c.Words.Contains("[stol]arz"));
  EXPECT_TRUE(c.Words.Contains("[stol]"));
  EXPECT_EQ(All(c.KeyWords), std::vector<std::string>{"[stol]"});
  EXPECT_FALSE(c.AddKeyWord("stol"));  // the second time changes nothing
  EXPECT_EQ(c.Description, "[stol]arz meblowy");
}

TEST(AddKeyWord, EndsOnWordsThatRecreateThemselves) {
  // Each bracket inserted would be found again by a search that started over.
  struct Case {
    std::string description, word, after;
  } cases[] = {
      {"a [b] c", "[", "a [[]b] c"},
      {"a [b] c", "]", "a [b] c {[]]}"},
      {"[x", "[", "[[]x"},
      {"] ]", "]", "[]] []]"},
  };
  for (const auto& tc : cases) {
    // Words made of a bracket still get one mark at each place they begin a word or, where none
    // does, the braced addition.
    TKatZaw c = Lowest(tc.description);
    EXPECT_TRUE(c.AddKeyWord(tc.word));
    EXPECT_EQ(c.Description, tc.after) << tc.description << " + " << tc.word;
  }
}

TEST(AddKeyWord, EmptyWordChangesNothing) {
  TKatZaw c = Lowest("stolarz");
  // Blanks are trimmed first, leaving an empty word, so nothing is added and false comes back.
  EXPECT_FALSE(c.AddKeyWord("   "));
  EXPECT_EQ(c.Description, "stolarz");
}

TEST(RemoveKeyWord, TakesOffBracketsAndTheBracedAddition) {
  struct Case {
    std::string description, word, after;
    bool result;
  } cases[] = {
      {"[Stol]arz, [stol]arka", "stol", "Stolarz, stolarka", true},
      {"pracownik {[stol]}", "STOL ", "pracownik ", true},
      {"stolarz", "stol", "stolarz", false},
      {"a {[stol]} b {[stol]}", "stol", "a  b {stol}", true},
      {"x[stol]arz", "stol", "x[stol]arz", false},  // not an entry of the words
      {"", "stol", "", false},
  };
  for (const auto& tc : cases) {
    // The word is matched ignoring case and surrounding blanks; only the result and the new text
    // are checked.
    TKatZaw c = Lowest(tc.description);
    EXPECT_EQ(c.RemoveKeyWord(tc.word), tc.result) << tc.description;
    EXPECT_EQ(c.Description, tc.after) << tc.description;
  }
}

// A description's field line cannot begin its value with a blank, a control character or "=":
// whatever changes the description leaves none there, so that it reads back as it is.
TEST(Descriptions, KeepNoLeadingBlankOrEqualsSignAfterAChange) {
  struct Case {
    const char* what;
    std::string description;
    std::function<void(TKatZaw&)> change;
    std::string after;
  } cases[] = {
      {"a key word removed", "{[a]}=b", [](TKatZaw& c) { EXPECT_TRUE(c.RemoveKeyWord("a")); }, "b"},
      {"a key word removed before blanks", "{[a]} = =b c", [](TKatZaw& c) { c.RemoveKeyWord("a"); },
       "b c"},
      {"an edit", "x", [](TKatZaw& c) { c.Description = "\t= =[kucharz]"; c.SplitDescription(); },
       "[kucharz]"},
      {"a key word added to nothing", "x",
       [](TKatZaw& c) {
         c.Description.clear();
         c.AddKeyWord("kucharz");
       },
       "{[kucharz]}"},
  };
  for (const Case& c : cases) {
    TKatZaw k = Lowest(c.description);
    c.change(k);
    EXPECT_EQ(k.Description, c.after) << c.what;
    // A category freshly built from the changed text must hold the same words, so the stored words
    // match what a read would give.
    TKatZaw fresh = Lowest(k.Description);
    EXPECT_EQ(All(k.Words), All(fresh.Words)) << c.what;
  }
  // A group category keeps no words, but its text is tidied all the same.
  TKatZaw group("1200");
  group.IsLowest = false;
  group.Description = "==x";
  group.SplitDescription();
  EXPECT_EQ(group.Description, "x");
}

TEST(RemoveKeyWord, AfterABracedAdditionOneBlankRemains) {
  TKatZaw c = Lowest("pracownik");
  ASSERT_TRUE(c.AddKeyWord("stol"));
  ASSERT_TRUE(c.RemoveKeyWord("stol"));
  // The blank before the braced addition stays; only the braced part goes.
  EXPECT_EQ(c.Description, "pracownik ");
  EXPECT_EQ(c.KeyWords.Count(), 0);
  EXPECT_FALSE(c.Words.Contains("[stol]"));
}

TEST(KeyWordApplies, WordOrBeginningOfAWord) {
  // A key word applies when it equals a word or begins one, ignoring case and surrounding blanks;
  // a group never matches.
  EXPECT_TRUE(Lowest("stolarz").KeyWordApplies("stol"));
  EXPECT_TRUE(Lowest("[stol]arz").KeyWordApplies("STOL"));
  EXPECT_TRUE(Lowest("stol").KeyWordApplies(" stol "));
  EXPECT_FALSE(Lowest("pstolarz").KeyWordApplies("stol"));
  EXPECT_FALSE(Lowest("stolarz").KeyWordApplies("  "));
  TKatZaw group("1200");
  group.IsLowest = false;
  group.Description = "stolarz";
  group.SplitDescription();
  EXPECT_FALSE(group.KeyWordApplies("stol"));
}

TEST(FileNameOnly, PartAfterTheLastSeparator) {
  // Both slash and backslash separate, and a bare name comes back whole.
  EXPECT_EQ(FileNameOnly("klas.z07"), "klas.z07");
  EXPECT_EQ(FileNameOnly("/data/qvr/klas.z07"), "klas.z07");
  EXPECT_EQ(FileNameOnly("C:\\qvr\\klas.z07"), "klas.z07");
}
