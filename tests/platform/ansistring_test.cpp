/*
 * Checks the one-byte text helpers: conversion between the code page and UTF-16 or UTF-8, case
 * mapping, trimming, collation, integer parsing and formatting, and the one-based Copy and Pos.
 * Each test feeds literal bytes or a table of cases through the functions and compares the result
 * with the expected one. The collation cases hold AnsiCompareText, CollationKey and AnsiSameText
 * to the same expected sign, so all three must agree on order and on equality.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/AnsiString.h"

using namespace plat;

TEST(CodePage, EveryByteRoundTripsThroughUnicode) {
  std::string all;
  // Every byte value from 0 to 255 in order, controls included.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::u16string u = ToUtf16(all);
  // Exactly one UTF-16 unit per byte: no byte may vanish or expand into two units, and both the
  // UTF-16 and the UTF-8 path must give back the same 256 bytes.
  ASSERT_EQ(u.size(), 256u);
  EXPECT_EQ(FromUtf16(u), all);
  EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
}

TEST(CodePage, NationalLettersMapToTheirCodePoints) {
  // Each byte becomes exactly one code point, in the same order.
  EXPECT_EQ(ToUtf16("\xA5\xB9\x8C\x9C\xA3\xB3\x80"), u"\u0104\u0105\u015A\u015B\u0141\u0142\u20AC");
  // UTF-8 input with multi-byte sequences comes back as one byte per letter: four letters, four
  // bytes.
  EXPECT_EQ(FromUtf8("Łódź"), "\xA3\xF3" "d\x9F");
  // out only receives the result; the check is on the false return, not on what out holds.
  std::string out;
  EXPECT_FALSE(TryFromUtf8("\xE4\xB8\xAD", out));  // a character with no byte in the code page
}

TEST(CaseMapping, NationalLettersOneByteToOneByte) {
  struct Case { const char* lower; const char* upper; };
  // Each pair is checked both ways, so upper and lower case must be exact inverses on these
  // letters; the last row covers ordinary ASCII letters.
  const std::vector<Case> cases = {
      {"\xB9", "\xA5"},  // a ogonek
      {"\xE6", "\xC6"},  // c acute
      {"\xEA", "\xCA"},  // e ogonek
      {"\xB3", "\xA3"},  // l stroke
      {"\xF1", "\xD1"},  // n acute
      {"\xF3", "\xD3"},  // o acute
      {"\x9C", "\x8C"},  // s acute
      {"\x9F", "\x8F"},  // z acute
      {"\xBF", "\xAF"},  // z dot
      {"\x9A", "\x8A"},  // s caron
      {"abcxyz", "ABCXYZ"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AnsiUpperCase(c.lower), c.upper) << c.lower;
    EXPECT_EQ(AnsiLowerCase(c.upper), c.lower) << c.upper;
  }
  // Letters without a one-byte partner, digits and signs stay.
  EXPECT_EQ(AnsiUpperCase("\xDF" "1-\xB5\xFF"), "\xDF" "1-\xB5\xFF");
  // Upper-casing gives one byte for each byte in, so the result keeps the input's length.
  EXPECT_EQ(AnsiUpperCase("\xBF\xF3\xB3w").size(), 4u);
}

TEST(CaseMapping, AsciiUpperCaseLeavesNationalLetters) {
  // Only a to z change: the national letter between them passes unchanged while c and z become
  // upper case.
  EXPECT_EQ(UpperCaseAscii("#c=\xB9z"), "#C=\xB9Z");
}

TEST(Trim, RemovesControlsAndBlanksOnly) {
  // Bytes 1 and 31 are trimmed like blanks, tabs, CR and LF, while the blank between the words
  // stays.
  EXPECT_EQ(Trim(" \t\r\n\x01 ab c \x1f "), "ab c");
  // Only controls and blanks go, so byte A0 survives at both ends.
  EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");
  // Nothing but blanks gives an empty string.
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
}

TEST(Collation, PolishOrderWithCaseIgnored) {
  struct Case { const char* a; const char* b; int sign; };
  // Digits compare as characters, not as numbers: "0999" sorts before "1000" by its first digit,
  // and "1200" after "12" because it is longer with the same start.
  const std::vector<Case> cases = {
      {"a", "A", 0},
      {"\xB9", "\xA5", 0},                // a ogonek in both cases
      {"Zaw\xF3" "d", "ZAW\xD3" "D", 0},
      {"a", "\xB9", -1},                   // a before a ogonek
      {"\xB9", "b", -1},                   // a ogonek before b
      {"l", "\xB3", -1},                   // l before l stroke
      {"\xB3", "m", -1},
      {"z", "\x9F", -1},                   // z, z acute, z dot
      {"\x9F", "\xBF", -1},
      {"s", "\x9C", -1},
      {"\x9C", "t", -1},
      {"ab", "abc", -1},
      {"abc", "abd", -1},
      {"a-b", "ab", -1},                   // punctuation is not ignored: it sorts before letters
      {"a b", "ab", -1},
      {"0100", "1000", -1},
      {"1200", "12", 1},
      {"0999", "1000", -1},
      {"", "a", -1},
  };
  for (const auto& c : cases) {
    int r = AnsiCompareText(c.a, c.b);
    // Only the sign of AnsiCompareText is meaningful, so it is folded to -1, 0 or 1 before the
    // comparison.
    int s = r < 0 ? -1 : (r > 0 ? 1 : 0);
    EXPECT_EQ(s, c.sign) << c.a << " vs " << c.b;
    // Keys are compared as plain byte strings, so ordering by key must give the same order as
    // AnsiCompareText, and texts differing only in case must give equal keys.
    std::string ka = CollationKey(c.a), kb = CollationKey(c.b);
    int ks = ka < kb ? -1 : (ka > kb ? 1 : 0);
    EXPECT_EQ(ks, c.sign) << "keys of " << c.a << " vs " << c.b;
    // AnsiSameText must be true exactly for the cases with sign 0.
    EXPECT_EQ(AnsiSameText(c.a, c.b), c.sign == 0);
  }
}

TEST(Collation, EqualOnlyWhenDifferingInCase) {
  // Control characters that a collator may ignore still make texts differ.
  EXPECT_NE(AnsiCompareText("a\x01" "b", "ab"), 0);
  // The keys must differ too, or anything ordered by key would take the two texts as equal.
  EXPECT_NE(CollationKey("a\x01" "b"), CollationKey("ab"));
  // Even this byte counts, so a text is not equal to itself with such a byte removed.
  EXPECT_NE(AnsiCompareText("a\x81", "a"), 0);  // an unassigned byte
}

TEST(StrToInt, RunTimeForms) {
  // ok tells whether parsing must succeed; value matters only when it does.
  struct Case { const char* text; bool ok; int32_t value; };
  // Hex takes a leading $, x, X, 0x or 0X, also after a minus sign. The range is exactly that of
  // int32_t, so $80000000, one past the largest value, fails rather than wrapping. Leading blanks
  // are allowed, but a leading tab, a trailing or inner blank, trailing letters, a second sign or
  // a decimal point fail.
  const std::vector<Case> cases = {
      {"0", true, 0},
      {"42", true, 42},
      {"   42", true, 42},
      {"+7", true, 7},
      {"-7", true, -7},
      {"007", true, 7},
      {"$1F", true, 31},
      {"x1f", true, 31},
      {"X10", true, 16},
      {"0x10", true, 16},
      {"0X10", true, 16},
      {"-$10", true, -16},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"$7FFFFFFF", true, 2147483647},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"$80000000", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {"   ", false, 0},
      {"-", false, 0},
      {"$", false, 0},
      {"0x", false, 0},
      {"12 ", false, 0},
      {"1 2", false, 0},
      {"\t5", false, 0},
      {"12a", false, 0},
      {"$G", false, 0},
      {"+-1", false, 0},
      {"1.5", false, 0},
  };
  for (const auto& c : cases) {
    // 12345 marks v as untouched: a failed parse must leave the output as it was.
    int32_t v = 12345;
    EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << "'" << c.text << "'";
    EXPECT_EQ(v, c.ok ? c.value : 12345) << "'" << c.text << "'";
  }
}

TEST(IntToStr, PlainDecimal) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-15), "-15");
  // No grouping separators: a million is seven plain digits.
  EXPECT_EQ(IntToStr(1000000), "1000000");
}

TEST(Copy, ForgivingBounds) {
  // start is one-based and count a length; INT64_MAX for either one must be clipped to the string.
  struct Case { const char* s; int64_t start; int64_t count; const char* result; };
  // A start at or below zero is taken as 1, so start -5 with count 2 gives "ab"; a start past the
  // end or a count of zero or less gives empty, and a count running past the end stops there:
  // start 5, count 10 on six characters gives "ef".
  const std::vector<Case> cases = {
      {"abcdef", 1, 3, "abc"},
      {"abcdef", 4, 3, "def"},
      {"abcdef", 5, 10, "ef"},
      {"abcdef", 6, 1, "f"},
      {"abcdef", 7, 1, ""},
      {"abcdef", 100, 5, ""},
      {"abcdef", 2, 0, ""},
      {"abcdef", 2, -3, ""},
      {"abcdef", 0, 2, "ab"},
      {"abcdef", -5, 2, "ab"},
      {"", 1, 1, ""},
      {"abc", 1, INT64_MAX, "abc"},
      {"abc", INT64_MAX, 1, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Copy(c.s, c.start, c.count), c.result) << c.s << " " << c.start << " " << c.count;
}

TEST(Pos, OneBased) {
  // Pos gives the one-based index of the first match, 0 for no match, and 0 for an empty needle
  // rather than 1.
  EXPECT_EQ(Pos("b", "abcb"), 2);
  EXPECT_EQ(Pos("x", "abc"), 0);
  EXPECT_EQ(Pos("", "abc"), 0);
  EXPECT_EQ(Pos("abc", "abc"), 1);
}
