/*
 * Checks the text helpers that classification codes and index words pass through:
 * PunctuationToSpaces, CodeWithin in its group-first and length forms, ZeroPadLeft, IsBlank, and
 * WordIndexKey with its parts form. Each test is a table of inputs and expected outputs. Where a
 * rule must hold everywhere, loops run over every byte value or every pair of scale table codes.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/u063skaleZaw.h"

using namespace common;

namespace {

// Byte 255, which WordIndexKey appends to the key of a word that held brackets.
const std::string Mark(1, '\xFF');

TEST(PunctuationToSpaces, ReplacesExactlyTheSeventeenCharacters) {
  const std::string punct = ".,:;?\\()\"!@#$%*+=";
  EXPECT_EQ(PunctuationToSpaces(punct), std::string(punct.size(), ' '));
  // Every other byte value stays where it stands.
  for (int b = 0; b < 256; ++b) {
    char c = static_cast<char>(b);
    if (punct.find(c) != std::string::npos) continue;
    std::string s = std::string("x") + c + "y";
    EXPECT_EQ(PunctuationToSpaces(s), s) << "byte " << b;
  }
}

TEST(PunctuationToSpaces, Examples) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"a.b,c", "a b c"},
      {"(x)", " x "},
      {"[stol]arz-ski/a", "[stol]arz-ski/a"},
      {"{[kucharz]}, 'szef'", "{[kucharz]}  'szef'"},
      {"a..b", "a  b"},  // blanks not collapsed
      {"\xB9\xE6\xEA\xB3", "\xB9\xE6\xEA\xB3"},  // national letters stay
  };
  for (const Case& c : cases) EXPECT_EQ(PunctuationToSpaces(c.in), c.out) << c.in;
}

TEST(CodeWithin, GroupFirstExamples) {
  struct Case {
    const char* group;
    const char* code;
    bool within;
  } cases[] = {
      {"1200", "1234", true},  {"1234", "1200", false}, {"1200", "1200", true},
      {"1000", "2000", false}, {"1200", "1300", false}, {"0000", "1234", true},
      {"0100", "0110", true},  {"0110", "0111", true},  {"0111", "0112", false},
      {"1204", "1200", false}, {"1000", "1999", true},  {"1230", "1231", true},
      // Only the length of Group counts; the end of a shorter Code is a difference.
      {"12", "1234", true},    {"1200", "12", true},    {"1234", "12", false},
      {"", "1234", true},      {"1200", "", false},     {"0000", "", true},
  };
  // In these cases Group's trailing zeros match any digit of Code or its end, so "1200" holds
  // "12", while Group's other digits must match, so "1204" does not hold "1200".
  for (const Case& c : cases) {
    EXPECT_EQ(CodeWithin(c.group, c.code), c.within) << c.group << " / " << c.code;
  }
}

TEST(CodeWithin, LengthFormAgreesForFourDigitCodes) {
  const char* codes[] = {"0000", "0100", "0110", "0111", "1000", "1200", "1204", "1230",
                         "1234", "2000", "9100", "9000", "0001", "1001"};
  for (const char* g : codes)
    for (const char* c : codes) EXPECT_EQ(CodeWithin(g, c), CodeWithin(g, c, 4)) << g << "/" << c;
  // Over all rows of the scale table as well.
  for (const auto& g : ScaleTable)
    for (const auto& c : ScaleTable) ASSERT_EQ(CodeWithin(g[0], c[0]), CodeWithin(g[0], c[0], 4));
}

TEST(CodeWithin, LengthFormComparesOnlyThatMany) {
  EXPECT_TRUE(CodeWithin("12009", "12341", 2));   // "12" and "12"
  // Group's fifth digit "5" meets Code's "0", while in the swapped call Group's "00" matches "45".
  EXPECT_FALSE(CodeWithin("12345", "12300", 5));
  EXPECT_TRUE(CodeWithin("12300", "12345", 5));
  EXPECT_TRUE(CodeWithin("1234", "9999", 0));     // nothing compared
  // A code shorter than the length ends early; no read past its end.
  EXPECT_TRUE(CodeWithin("1200", "12", 4));
  EXPECT_FALSE(CodeWithin("1234", "12", 4));
  EXPECT_TRUE(CodeWithin("12", "1234", 4));
}

TEST(ZeroPadLeft, Examples) {
  struct Case {
    std::string in;
    int width;
    std::string out;
  } cases[] = {
      {" 7", 3, "007"},       {"12", 4, "0012"},     {"   ", 3, "000"},
      {" 1 2", 4, "01 2"},    {"12345", 3, "12345"}, {"", 2, "00"},
      {"", 0, ""},            {"", -3, ""},          {"  ", 0, "00"},
      {"7 ", 3, "07 "},       {"\t7", 3, "0\t7"},    {"  x  ", 7, "0000x  "},
  };
  // Leading blanks become "0" and zeros are added on the left up to width, so " 7" at width 3
  // gives "007". Only leading blanks of character 32 change, a longer text stays as it is, and "
  // " at width 0 still becomes "00".
  for (const Case& c : cases) EXPECT_EQ(ZeroPadLeft(c.in, c.width), c.out) << "'" << c.in << "'";
}

TEST(IsBlank, OnlyCharacter32Counts) {
  EXPECT_TRUE(IsBlank(""));
  EXPECT_TRUE(IsBlank("   "));
  EXPECT_FALSE(IsBlank("\t"));
  EXPECT_FALSE(IsBlank(" x "));
  EXPECT_FALSE(IsBlank(std::string(1, '\0')));
  EXPECT_FALSE(IsBlank("\xA0"));
}

TEST(WordIndexKey, Examples) {
  struct Case {
    std::string in, key;
  } cases[] = {
      {"stolarz", "stolarz"},
      {"[stolar]z", "stolarz" + Mark},
      {"[stolarz]", "stolarz" + Mark},
      {"[]", ""},
      {"][", ""},
      {"", ""},
      {"[a]b", "ab" + Mark},
      {"a[b]", "ab" + Mark},
      {"[[x]]", "x" + Mark},
      {"[", ""},
  };
  // Brackets are dropped wherever they stand and the mark is added only if a character remains, so
  // "[a]b" gives "ab" plus the mark and "[]" gives an empty key.
  for (const Case& c : cases) EXPECT_EQ(WordIndexKey(c.in), c.key) << c.in;
}

TEST(WordIndexKey, PartsKeepTheMarkOutsideTheText) {
  // A plain word that ends in byte 255 has the same one-text key as a key word, but its parts
  // tell them apart.
  std::string plain = "ab" + Mark;
  EXPECT_EQ(WordIndexKey(plain), WordIndexKey("[ab]"));
  TWordKey p = WordIndexKeyParts(plain), k = WordIndexKeyParts("[ab]");
  EXPECT_EQ(p.Word, plain);
  EXPECT_FALSE(p.Marked);
  EXPECT_EQ(k.Word, "ab");
  EXPECT_TRUE(k.Marked);
  // An empty word takes no mark, in the parts form as in the one-text key.
  TWordKey e = WordIndexKeyParts("[]");
  EXPECT_EQ(e.Word, "");
  EXPECT_FALSE(e.Marked);
}

}  // namespace
