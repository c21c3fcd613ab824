// 8-bit texts of the Windows-1250 code page, and the string routines the engines rely on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// Conversion between the code page and Unicode. Every one of the 256 byte values round-trips:
// the five unassigned bytes map to the same code points as in ICU's converter (C1 controls).
std::u16string ToUtf16(std::string_view ansi);
std::string FromUtf16(std::u16string_view text);   // characters outside the code page become '?'
std::string ToUtf8(std::string_view ansi);
std::string FromUtf8(std::string_view utf8);       // invalid or unmapped characters become '?'
// Strict form for names that must map exactly (file names): false when a character has no byte.
bool TryFromUtf8(std::string_view utf8, std::string& ansi);

// Case by the code page's national rules, one byte to one byte: a text keeps its length.
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);
std::string AnsiUpperCase(std::string_view s);
std::string AnsiLowerCase(std::string_view s);
// Plain ASCII upper case (a-z only).
std::string UpperCaseAscii(std::string_view s);

// Remove characters 0 to 32 (and nothing else) from both ends, from the start, from the end.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// Polish collation, letter case ignored, punctuation not ignored. Two texts compare equal
// exactly when they differ at most in letter case. Result <0, 0, >0.
int AnsiCompareText(std::string_view a, std::string_view b);
bool AnsiSameText(std::string_view a, std::string_view b);
// A sort key: comparing two keys as byte strings gives the order of AnsiCompareText.
// Build keys once where many comparisons follow.
std::string CollationKey(std::string_view s);

// Text to integer as the run-time does it: blanks at the start, an optional sign, decimal or
// hexadecimal ("$1F", "0x1F", "x1F"), 32-bit signed range. False on any fault (value untouched).
bool TryStrToInt(std::string_view s, int32_t& value);
// Integer in plain decimal, a minus sign when negative.
std::string IntToStr(int64_t value);

// Substring with forgiving bounds, 1-based: a start past the end or a count of 0 or less
// gives an empty text, a start below 1 counts from 1, the result is clipped to the text.
std::string Copy(std::string_view s, int64_t start, int64_t count);
std::string_view CopyView(std::string_view s, int64_t start, int64_t count);
// 1-based position of the first occurrence of sub in s, 0 when absent or sub is empty.
int Pos(std::string_view sub, std::string_view s);

}  // namespace plat
