#include "common/ClassificationFormat.h"

#include <algorithm>

#include "platform/AnsiString.h"

namespace common {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

TLineKind BodyLineKind(std::string_view Line) {
  if (Line.empty()) return TLineKind::Empty;
  if (Line.size() < 2 || Line[0] != '#') return TLineKind::Text;
  switch (UpperAscii(Line[1])) {
    case 'C': return TLineKind::Category;
    case 'N': return TLineKind::Name;
    case 'S': return TLineKind::ShortLabel;
    case 'D': return TLineKind::Description;
    default: return TLineKind::Text;
  }
}

bool EndsHeader(std::string_view Line) { return Line.size() > 2 && Line[0] == '#'; }

TCategoryLine ParseCategoryLine(std::string_view Line, size_t MaxCode) {
  TCategoryLine r;
  size_t from = 2;
  if (Line.size() >= 4) {
    switch (UpperAscii(Line[2])) {
      case 'M': r.Mark = TCategoryMark::Missing; break;
      case 'N': r.Mark = TCategoryMark::NotApplicable; break;
      default: break;
    }
    if (r.Mark != TCategoryMark::None) from = 3;
  }
  while (from < Line.size() && !IsDigit(Line[from])) ++from;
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

bool RemoveHiddenParts(std::string& Text) {
  for (;;) {
    size_t p = Text.find('{');
    if (p == std::string::npos) return true;
    size_t q = Text.find('}');
    if (q == std::string::npos || q < p + 2) return false;
    Text.erase(p, q - p + 1);
  }
}

void TidyFieldValue(std::string& Value) {
  size_t p = 0;
  while (p < Value.size() && (static_cast<unsigned char>(Value[p]) <= 32 || Value[p] == '=')) ++p;
  Value.erase(0, p);
}

}  // namespace common
