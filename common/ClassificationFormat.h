// The lines of the classification file, as both readers (the coder's and the index builder's)
// take them. Every routine takes a line already trimmed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

}  // namespace common
