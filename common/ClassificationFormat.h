// The lines of the classification file, as both readers (the coder's and the index builder's)
// take them. Every routine takes a line already trimmed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/u063skaleZaw.h"

namespace common {

// Kinds of body lines, by the first two characters in ASCII upper case.
enum class TLineKind {
  Empty,        // no characters
  Category,     // "#C"
  Name,         // "#N"
  ShortLabel,   // "#S"
  Description,  // "#D"
  Text,         // anything else: continues the last field line
};

TLineKind BodyLineKind(std::string_view Line);
inline bool IsFieldLine(TLineKind Kind) {
  return Kind == TLineKind::Name || Kind == TLineKind::ShortLabel ||
         Kind == TLineKind::Description;
}

// The header ends at the first line longer than 2 characters that begins with "#"; that line
// already belongs to the body.
bool EndsHeader(std::string_view Line);

enum class TCategoryMark { None, Missing, NotApplicable };

struct TCategoryLine {
  TCategoryMark Mark = TCategoryMark::None;
  // From the first decimal digit after the tag (and the mark) to the end of the line, at most
  // MaxCode characters, trimmed. Empty when the line holds no such digit.
  std::string Code;
};

inline constexpr size_t MaxLineValue = 9999;

// A category line: the mark at position 3 (only when the line has 4 or more characters) and
// the code. The code is not checked here. The coder's reader cuts the code as it cuts a field
// value; the index builder's takes the whole rest of the line (MaxCode npos).
TCategoryLine ParseCategoryLine(std::string_view Line, size_t MaxCode = MaxLineValue);

// True when S consists of the digits 0 to 9 only (and is not empty).
bool IsDigitsOnly(std::string_view S);
// A valid category code: Width characters, digits only.
bool IsValidCode(std::string_view Code, size_t Width = 4);

// The value of a field line: from position 3 on, blanks and "=" are passed over; the rest, at
// most MaxLineValue characters, trimmed. Empty when nothing is left.
std::string FieldLineValue(std::string_view Line);

// The marks of a description as the coder takes them: in a copy with the punctuation turned
// into blanks, each time the first "[" and the first "]" that remain form a pair when the "]"
// stands after the "[" with at least one character between them; both then go. So the k-th "["
// pairs with the k-th "]", and the marked text is what stands between them less every "]" (the
// earlier pairs' ones): a part of the copy without its "]"s. Text gets that copy, Parts the start
// and length in it of each marked text, in order. False when the brackets do not pair up so
// (Parts has the pairs before that point). Linear in the description's length.
bool MarkedParts(std::string_view Description, std::string& Text, std::vector<std::pair<size_t, size_t>>& Parts);

// The same marks: f(text) gets the text of each pair, in order. False when the brackets do not
// pair up (f has had the pairs before that point).
template <class F>
bool ForEachMarkedText(std::string_view Description, F&& f) {
  std::string text;
  std::vector<std::pair<size_t, size_t>> parts;
  const bool paired = MarkedParts(Description, text, parts);
  for (auto [start, length] : parts) f(std::string_view(text).substr(start, length));
  return paired;
}

// Takes the hidden parts out of Text, each time from the first "{" to the first "}" that
// remain, when the "}" stands after the "{" with at least one character between them. False
// when the braces do not pair up so; Text then holds what was left at that point.
bool RemoveHiddenParts(std::string& Text);

// Takes from the start of a field's value what its field line cannot hold there: characters 0
// to 32 and "=", which a reader passes over or trims. A value so kept is written and read back
// the same.
void TidyFieldValue(std::string& Value);

}  // namespace common
