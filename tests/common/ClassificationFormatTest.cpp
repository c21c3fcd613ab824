/*
 * Tests the line-level reading of the classification file. BodyLineKind sorts lines by a "#"
 * followed by a tag letter in either case, and EndsHeader finds the line that closes the header.
 * ParseCategoryLine takes a mark and a code from a category line, and FieldLineValue takes the
 * value of a name, short label or description line. IsValidCode and IsDigitsOnly check codes. The
 * last two tests cover bracket marks and brace-hidden parts of descriptions; each reports whether
 * its delimiters pair up.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/ClassificationFormat.h"

using namespace common;

namespace {

// Only the character right after "#" decides the kind, and whatever follows it is ignored: #cm is
// still a category. An unknown letter, a second "#", or a blank makes the line plain text. An
// empty line has its own kind.
TEST(ClassificationFormat, BodyLineKinds) {
  struct Case {
    std::string line;
    TLineKind kind;
  } cases[] = {
      {"", TLineKind::Empty},
      {"#C=1230", TLineKind::Category},
      {"#c=1230", TLineKind::Category},
      {"#C", TLineKind::Category},
      {"#cm=1230", TLineKind::Category},
      {"#N=Cook", TLineKind::Name},
      {"#n", TLineKind::Name},
      {"#S=Cook", TLineKind::ShortLabel},
      {"#s=", TLineKind::ShortLabel},
      {"#D=[cook]", TLineKind::Description},
      {"#dCook", TLineKind::Description},
      {"#", TLineKind::Text},
      {"#X=1", TLineKind::Text},
      {"##C", TLineKind::Text},
      {"# C=1230", TLineKind::Text},
      {"C=1230", TLineKind::Text},
      {"cook and baker", TLineKind::Text},
      // Tags are plain ASCII: a national letter is no tag letter.
      {"#\xA3=1", TLineKind::Text},
  };
  for (const Case& c : cases) EXPECT_EQ(BodyLineKind(c.line), c.kind) << "'" << c.line << "'";
  // Only name, short-label and description lines count as field lines.
  EXPECT_TRUE(IsFieldLine(TLineKind::Name));
  EXPECT_TRUE(IsFieldLine(TLineKind::ShortLabel));
  EXPECT_TRUE(IsFieldLine(TLineKind::Description));
  EXPECT_FALSE(IsFieldLine(TLineKind::Category));
  EXPECT_FALSE(IsFieldLine(TLineKind::Text));
  EXPECT_FALSE(IsFieldLine(TLineKind::Empty));
}

// Lines of one or two characters never end the header, whatever they hold. From three characters
// on, a leading "#" ends it, whatever follows: "#C=" ends it but "#C" does not, and "###" ends it
// but "##" does not.
TEST(ClassificationFormat, HeaderEndsAtTheFirstLongLineWithHash) {
  struct Case {
    std::string line;
    bool ends;
  } cases[] = {
      {"", false},       {"QVR-2009 version 7", false}, {"#", false},    {"#C", false},
      {"#N", false},     {"#C=", true},                 {"#x1", true},   {"##", false},
      {"###", true},     {"#c1000", true},              {"a#C=1", false},
  };
  for (const Case& c : cases) EXPECT_EQ(EndsHeader(c.line), c.ends) << "'" << c.line << "'";
}

// The mark is read from the third character, M or N in either case. Non-digits are then skipped up
// to the first digit, and the code runs from there to the end of the line with trailing blanks and
// tabs trimmed. For example, #C=A-12 skips A and the dash, giving 12.
TEST(ClassificationFormat, CategoryLineMarksAndCodes) {
  using M = TCategoryMark;
  struct Case {
    std::string line;
    M mark;
    std::string code;
  } cases[] = {
      {"#C=1230", M::None, "1230"},
      {"#C 1230", M::None, "1230"},
      {"#C1230", M::None, "1230"},
      {"#Cx=1230", M::None, "1230"},
      {"#c=1230", M::None, "1230"},
      {"#CM=1230", M::Missing, "1230"},
      {"#cm=1230", M::Missing, "1230"},
      {"#CN=1230", M::NotApplicable, "1230"},
      {"#cn=1230", M::NotApplicable, "1230"},
      {"#Cm1230", M::Missing, "1230"},
      // The mark M only: the N is skipped with the other non-digits.
      {"#CMN=1230", M::Missing, "1230"},
      {"#CNM=1230", M::NotApplicable, "1230"},
      // Three characters: no mark, no code.
      {"#CM", M::None, ""},
      {"#CN", M::None, ""},
      {"#C", M::None, ""},
      {"#C=", M::None, ""},
      {"#CM=", M::Missing, ""},
      {"#C=abc", M::None, ""},
      // A three-character line with a digit: the digit is the code, no mark is possible.
      {"#C5", M::None, "5"},
      {"#CM1", M::Missing, "1"},
      // The code runs to the end of the line, blanks and letters included.
      {"#C=1230 x", M::None, "1230 x"},
      {"#C=12a0", M::None, "12a0"},
      {"#C=123", M::None, "123"},
      {"#C=12345", M::None, "12345"},
      {"#C=x1230", M::None, "1230"},
      {"#C=A-12", M::None, "12"},
      {"#C=1230\t", M::None, "1230"},
  };
  for (const Case& c : cases) {
    TCategoryLine r = ParseCategoryLine(c.line);
    EXPECT_EQ(r.Mark, c.mark) << c.line;
    EXPECT_EQ(r.Code, c.code) << c.line;
  }
}

TEST(ClassificationFormat, CodeValidity) {
  // By default a valid code is exactly four digits; the second argument sets another length.
  EXPECT_TRUE(IsValidCode("1230"));
  EXPECT_TRUE(IsValidCode("0000"));
  EXPECT_FALSE(IsValidCode("123"));
  EXPECT_FALSE(IsValidCode("12345"));
  EXPECT_FALSE(IsValidCode("12a0"));
  EXPECT_FALSE(IsValidCode("1230 x"));
  EXPECT_FALSE(IsValidCode(""));
  EXPECT_TRUE(IsValidCode("123", 3));
  EXPECT_TRUE(IsDigitsOnly("0123456789"));
  // An empty string is not digits-only, and a byte outside ASCII is not a digit.
  EXPECT_FALSE(IsDigitsOnly(""));
  EXPECT_FALSE(IsDigitsOnly("12 3"));
  EXPECT_FALSE(IsDigitsOnly("\xB9"));
}

// After the tag letter, any mix of blanks and "=" is skipped and the rest is trimmed. An "=" or
// double blank inside the value is kept, and a value may itself look like a tag line.
TEST(ClassificationFormat, FieldLineValues) {
  struct Case {
    std::string line, value;
  } cases[] = {
      {"#N=Cook", "Cook"},
      {"#N = Cook", "Cook"},
      {"#NCook", "Cook"},
      {"#n==  =Cook", "Cook"},
      {"#D=[cook]s and  bakers", "[cook]s and  bakers"},
      {"#S=a=b", "a=b"},
      {"#N=", ""},
      {"#N", ""},
      {"#N = = ", ""},
      {"#N=\tCook", "Cook"},  // the value is trimmed after the blanks and "=" are passed
      {"#D=#C=1230", "#C=1230"},
  };
  for (const Case& c : cases) EXPECT_EQ(FieldLineValue(c.line), c.value) << c.line;
}

TEST(ClassificationFormat, FieldValueIsCutAt9999BeforeTrimming) {
  std::string tenThousand(10000, 'x');
  EXPECT_EQ(FieldLineValue("#D=" + tenThousand), std::string(9999, 'x'));
  EXPECT_EQ(FieldLineValue("#D=" + std::string(9999, 'y')), std::string(9999, 'y'));
  // Blanks that the cut leaves at the end are trimmed.
  std::string v = std::string(9998, 'z') + "  tail";
  // Worked: the first 9999 characters are 9998 letters and one blank, and trimming removes that
  // blank.
  EXPECT_EQ(FieldLineValue("#D=" + v), std::string(9998, 'z'));
  // The category code is cut in the same way.
  EXPECT_EQ(ParseCategoryLine("#C=" + std::string(12000, '1')).Code.size(), 9999u);
}

// ForEachMarkedText passes each paired text to the callback and returns whether every bracket
// paired up. Pairs found before a fault are still passed, as "[ab] [c" shows. An empty pair, or a
// "]" before any "[", fails.
TEST(ClassificationFormat, MarksPairUpAsTheCoderTakesThem) {
  struct Case {
    std::string description;
    bool paired;
    std::vector<std::string> marked;
  } cases[] = {
      {"no marks at all", true, {}},
      {"[stol]arz i [tapicer]", true, {"stol", "tapicer"}},
      // Blanks inside the brackets pass; punctuation turns into blanks first.
      {"[kucharz okretowy] [a,b]", true, {"kucharz okretowy", "a b"}},
      {"{[ukryty]}", true, {"ukryty"}},
      // Each time the first "[" and the first "]" that remain.
      {"[a [b] c]", true, {"a [b", "b c"}},
      {"[]", false, {}},
      {"[ab", false, {}},
      {"x] [ab]", false, {}},
      {"[ab] [c", false, {"ab"}},
      {"[ab] ] [cd]", false, {"ab"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    bool paired = ForEachMarkedText(c.description, [&](std::string_view m) { got.emplace_back(m); });
    EXPECT_EQ(paired, c.paired) << c.description;
    EXPECT_EQ(got, c.marked) << c.description;
  }
}

// RemoveHiddenParts cuts each braced part out of the text in place. When braces fail to pair, it
// returns false, but parts removed before the fault stay removed, as in "{x} } {y". A lone "}" is
// a fault only when the text also has a "{".
TEST(ClassificationFormat, HiddenPartsComeOutOrTheBracesDoNotPairUp) {
  struct Case {
    std::string text;
    bool paired;
    std::string left;
  } cases[] = {
      {"stolarz {[stol]} meblowy {x}", true, "stolarz  meblowy "},
      {"no braces", true, "no braces"},
      {"a {b {c} d}", true, "a  d}"},  // the first "}" closes the first "{"
      {"a } b", true, "a } b"},        // without a "{" a lone "}" passes
      {"a {} b", false, "a {} b"},
      {"a {b", false, "a {b"},
      {"{x} } {y", false, " } {y"},
      {"} {x}", false, "} {x}"},
  };
  for (const Case& c : cases) {
    std::string t = c.text;
    EXPECT_EQ(RemoveHiddenParts(t), c.paired) << c.text;
    EXPECT_EQ(t, c.left) << c.text;
  }
}

}  // namespace
