/*
 * Implements the line reading shared by both classification readers: line kinds, header end,
 * category and field line parsing, bracket-marked parts, brace-hidden parts and field value
 * tidying. Positions counted in the code are 0-based, so "position 3" in the declarations is index
 * 2.
 */
#include "common/ClassificationFormat.h"

#include <algorithm>
#include <vector>

#include "platform/AnsiString.h"

namespace common {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

TLineKind BodyLineKind(std::string_view Line) {
  if (Line.empty()) return TLineKind::Empty;
  // A lone "#" or any line not starting with "#" continues the previous field.
  if (Line.size() < 2 || Line[0] != '#') return TLineKind::Text;
  switch (UpperAscii(Line[1])) {
    case 'C': return TLineKind::Category;
    case 'N': return TLineKind::Name;
    case 'S': return TLineKind::ShortLabel;
    case 'D': return TLineKind::Description;
    default: return TLineKind::Text;
  }
}

// "#C" alone does not end the header; "#C1" does.
bool EndsHeader(std::string_view Line) { return Line.size() > 2 && Line[0] == '#'; }

TCategoryLine ParseCategoryLine(std::string_view Line, size_t MaxCode) {
  TCategoryLine r;
  size_t from = 2;
  // The third character counts as a mark only when a fourth follows. So "#CM" has neither mark nor
  // code, while "#CM 1234" gives Missing and "1234".
  if (Line.size() >= 4) {
    switch (UpperAscii(Line[2])) {
      case 'M': r.Mark = TCategoryMark::Missing; break;
      case 'N': r.Mark = TCategoryMark::NotApplicable; break;
      default: break;
    }
    if (r.Mark != TCategoryMark::None) from = 3;
  }
  while (from < Line.size() && !IsDigit(Line[from])) ++from;
  // With MaxCode equal to npos, the rest of the line is taken whole.
  if (from < Line.size()) r.Code = plat::Trim(Line.substr(from, MaxCode));
  return r;
}

bool IsDigitsOnly(std::string_view S) { return !S.empty() && std::all_of(S.begin(), S.end(), IsDigit); }

bool IsValidCode(std::string_view Code, size_t Width) {
  return Code.size() == Width && IsDigitsOnly(Code);
}

std::string FieldLineValue(std::string_view Line) {
  size_t p = 2;
  while (p < Line.size() && (Line[p] == ' ' || Line[p] == '=')) ++p;
  if (p >= Line.size()) return std::string();
  return plat::Trim(Line.substr(p, MaxLineValue));
}

bool MarkedParts(std::string_view Description, std::string& Text, std::vector<std::pair<size_t, size_t>>& Parts) {
  Text.clear();
  Parts.clear();
  std::vector<size_t> opens, closes;  // where in Text each "[" stands, and where each "]" stood
  Text.reserve(Description.size());
  for (char c : PunctuationToSpaces(Description)) {
    // A "]" is left out of Text, but its position there is recorded. Each "[" stays, so a marked
    // part starts just after it. For example, "[ab] x [c]" gives Text "[ab x [c" and the parts
    // (1,2) "ab" and (7,1) "c".
    if (c == ']') {
      closes.push_back(Text.size());
      continue;
    }
    if (c == '[') opens.push_back(Text.size());
    Text += c;
  }
  for (size_t k = 0; k < opens.size(); ++k) {
    // A "[" with no matching "]", a "]" in front of its "[", or "[]" with nothing between stops
    // the scan.
    if (k >= closes.size() || closes[k] < opens[k] + 2) return false;
    Parts.emplace_back(opens[k] + 1, closes[k] - opens[k] - 1);
  }
  return true;
}

bool RemoveHiddenParts(std::string& Text) {
  // After a part goes, no "{" nor "}" stands before where it stood: the next pair is the
  // first "{" and the first "}" after it, at the same distance as before.
  std::string kept;
  kept.reserve(Text.size());
  size_t from = 0;
  bool paired = true;
  for (;;) {
    size_t p = Text.find('{', from);
    if (p == std::string::npos) break;
    size_t q = Text.find('}', from);
    // A "}" with no "{" after "from", one in front of the "{", or an empty "{}" ends the scan, and
    // the rest is kept as it stands. For example, "a{bc}d" becomes "ad".
    if (q == std::string::npos || q < p + 2) {
      paired = false;
      break;
    }
    kept.append(Text, from, p - from);
    from = q + 1;
  }
  kept.append(Text, from, std::string::npos);
  Text = std::move(kept);
  return paired;
}

void TidyFieldValue(std::string& Value) {
  size_t p = 0;
  while (p < Value.size() && (static_cast<unsigned char>(Value[p]) <= 32 || Value[p] == '=')) ++p;
  Value.erase(0, p);
}

}  // namespace common
