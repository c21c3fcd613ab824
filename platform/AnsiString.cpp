/*
 * Converts texts between Windows-1250 bytes and Unicode through tables that CodePage builds once
 * from ICU's converter, and derives byte-to-byte upper and lower case from the same tables.
 * Comparison goes through one Polish ICU collator of secondary strength, with the upper-case bytes
 * as a tie-break. CollationKey builds byte keys that sort in that same order. The rest are
 * run-time style helpers: trimming, integer parsing and 1-based substrings.
 */
#include "platform/AnsiString.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/sortkey.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace plat {

namespace {

// The code page as tables built once from ICU's converter. Bytes that the code page leaves
// unassigned map to the C1 control of the same value, so that every byte round-trips.
struct CodePage {
  // The UTF-16 unit of each byte, one unit per byte, so converted texts keep their length.
  std::array<char16_t, 256> toUnicode{};
  // Inverse of toUnicode; a unit with no entry has no byte in the code page.
  std::unordered_map<char16_t, unsigned char> fromUnicode;
  // Case tables indexed by the unsigned byte; a byte whose case partner has no byte maps to
  // itself.
  std::array<char, 256> upper{};
  std::array<char, 256> lower{};

  CodePage() {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* cnv = ucnv_open("windows-1250", &status);
    if (U_FAILURE(status)) throw std::runtime_error("the Windows-1250 converter is not available");
    for (int b = 0; b < 256; ++b) {
      char in = static_cast<char>(b);
      UChar out[4];
      status = U_ZERO_ERROR;
      // Each byte is converted from a fresh converter state, so no earlier byte affects it.
      ucnv_reset(cnv);
      int32_t n = ucnv_toUChars(cnv, out, 4, &in, 1, &status);
      char16_t u = static_cast<char16_t>(b);
      // Only a single unit that is neither U+FFFD nor the substitution 0x1A (unless the byte is
      // 0x1A itself) is taken. Otherwise the byte keeps its own number as its unit, which is what
      // lets every byte round-trip.
      if (U_SUCCESS(status) && n == 1 && out[0] != 0xFFFD && !(out[0] == 0x1A && b != 0x1A)) u = out[0];
      toUnicode[b] = u;
    }
    ucnv_close(cnv);
    // emplace leaves an existing key alone, so if two bytes ever gave the same unit the lower byte
    // would win.
    for (int b = 0; b < 256; ++b) fromUnicode.emplace(toUnicode[b], static_cast<unsigned char>(b));
    for (int b = 0; b < 256; ++b) {
      upper[b] = lower[b] = static_cast<char>(b);
      // u_toupper and u_tolower work on the single unit; a result outside the table leaves the
      // byte unchanged. For example 'a' maps to 'A', while a letter whose capital has no byte
      // stays as it is.
      auto up = fromUnicode.find(static_cast<char16_t>(u_toupper(toUnicode[b])));
      if (up != fromUnicode.end()) upper[b] = static_cast<char>(up->second);
      auto lo = fromUnicode.find(static_cast<char16_t>(u_tolower(toUnicode[b])));
      if (lo != fromUnicode.end()) lower[b] = static_cast<char>(lo->second);
    }
  }
};

// Built on first use; if the constructor throws, the next call tries again, as the language
// retries a failed static initialization.
const CodePage& Cp() {
  static const CodePage cp;
  return cp;
}

// Polish collation at secondary strength: letter case is a tertiary difference and so ignored;
// punctuation stays significant (the default, non-ignorable).
icu::Collator& Coll() {
  // Created once on the first call and kept for the program's life; a failed creation throws.
  static std::unique_ptr<icu::Collator> coll = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale("pl", "PL"), status));
    if (U_FAILURE(status) || !c) throw std::runtime_error("the Polish collation is not available");
    c->setStrength(icu::Collator::SECONDARY);
    return c;
  }();
  return *coll;
}

icu::UnicodeString ToUnicodeString(std::string_view s) {
  std::u16string u = ToUtf16(s);
  return icu::UnicodeString(u.data(), static_cast<int32_t>(u.size()));
}

// The unsigned cast keeps bytes 128 to 255 from being taken as negative and trimmed.
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 32; }

// -1 marks a character that is no hexadecimal digit; TryStrToInt rejects the text on it.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::u16string ToUtf16(std::string_view ansi) {
  const auto& cp = Cp();
  std::u16string out(ansi.size(), u'\0');
  for (size_t i = 0; i < ansi.size(); ++i) out[i] = cp.toUnicode[static_cast<unsigned char>(ansi[i])];
  return out;
}

// A lead surrogate swallows the unit after it, whatever it is, and the pair gives one '?'; a lone
// surrogate also gives '?'. Example: "A" followed by a surrogate pair becomes "A?".
std::string FromUtf16(std::u16string_view text) {
  const auto& cp = Cp();
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) ++i;  // a pair has no byte
    auto it = cp.fromUnicode.find(c);
    out.push_back(it == cp.fromUnicode.end() || (c >= 0xD800 && c <= 0xDFFF) ? '?'
                                                                             : static_cast<char>(it->second));
  }
  return out;
}

std::string ToUtf8(std::string_view ansi) {
  std::string out;
  ToUnicodeString(ansi).toUTF8String(out);
  return out;
}

// ICU's fromUTF8 turns ill-formed sequences into U+FFFD, which this loop treats as unmapped. ansi
// receives the converted text with its '?' placeholders even when the result is false.
bool TryFromUtf8(std::string_view utf8, std::string& ansi) {
  const auto& cp = Cp();
  icu::UnicodeString u =
      icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  std::string out;
  out.reserve(u.length());
  bool exact = true;
  for (int32_t i = 0; i < u.length(); ++i) {
    char16_t c = u.charAt(i);
    auto it = cp.fromUnicode.find(c);
    if (it == cp.fromUnicode.end() || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFD) {
      exact = false;
      out.push_back('?');
      // A surrogate pair yields a single '?', as in FromUtf16.
      if (U16_IS_LEAD(c) && i + 1 < u.length()) ++i;
    } else {
      out.push_back(static_cast<char>(it->second));
    }
  }
  ansi = std::move(out);
  return exact;
}

// The exactness flag is dropped; the '?' placeholders stay.
std::string FromUtf8(std::string_view utf8) {
  std::string out;
  TryFromUtf8(utf8, out);
  return out;
}

char AnsiUpperChar(char c) { return Cp().upper[static_cast<unsigned char>(c)]; }
char AnsiLowerChar(char c) { return Cp().lower[static_cast<unsigned char>(c)]; }

std::string AnsiUpperCase(std::string_view s) {
  const auto& t = Cp().upper;
  std::string out(s);
  for (char& c : out) c = t[static_cast<unsigned char>(c)];
  return out;
}

std::string AnsiLowerCase(std::string_view s) {
  const auto& t = Cp().lower;
  std::string out(s);
  for (char& c : out) c = t[static_cast<unsigned char>(c)];
  return out;
}

// Bytes 128 to 255 are left alone, unlike in AnsiUpperCase.
std::string UpperCaseAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

std::string TrimLeft(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && IsTrimmed(s[i])) ++i;
  return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && IsTrimmed(s[n - 1])) --n;
  return std::string(s.substr(0, n));
}

// Example: "abc" and "ABC" are equal to the collator and have the same upper-case bytes, so the
// result is 0. The tie-break compares std::string, whose characters compare as unsigned bytes.
int AnsiCompareText(std::string_view a, std::string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  UCollationResult r = Coll().compare(ToUnicodeString(a), ToUnicodeString(b), status);
  if (r != UCOL_EQUAL) return r < 0 ? -1 : 1;
  // The collator may call texts equal that differ in more than case (ignorable characters):
  // those are told apart by their upper-case bytes.
  std::string ua = AnsiUpperCase(a), ub = AnsiUpperCase(b);
  return ua < ub ? -1 : (ua == ub ? 0 : 1);
}

bool AnsiSameText(std::string_view a, std::string_view b) { return AnsiCompareText(a, b) == 0; }

// Tries a 256-byte buffer first. getSortKey returns the full length needed, so a longer key is
// fetched again into a buffer of exactly that size.
std::string CollationKey(std::string_view s) {
  icu::UnicodeString u = ToUnicodeString(s);
  uint8_t small[256];
  int32_t n = Coll().getSortKey(u, small, sizeof small);
  std::string key;
  if (n <= static_cast<int32_t>(sizeof small)) {
    key.assign(reinterpret_cast<const char*>(small), n);
  } else {
    key.resize(n);
    Coll().getSortKey(u, reinterpret_cast<uint8_t*>(key.data()), n);
  }
  // ICU's key ends in its only zero byte, so the upper-case tie-break appended after it
  // orders exactly as AnsiCompareText does.
  key += AnsiUpperCase(s);
  return key;
}

// Only spaces are skipped, and only at the start: " 12" parses but "12 " fails. Example:
// "-$80000000" is negative hexadecimal; v reaches 2147483648, which the negative limit allows,
// giving -2147483648.
bool TryStrToInt(std::string_view s, int32_t& value) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i < s.size() && (s[i] == 'x' || s[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // A sign or prefix with no digits after it fails.
  if (i >= s.size()) return false;
  const int64_t limit = negative ? 2147483648LL : 2147483647LL;
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    int d = base == 16 ? HexDigit(s[i]) : (s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : -1);
    if (d < 0) return false;
    v = v * base + d;
    // Checked after every digit, so v stays far inside 64 bits and the multiplication never
    // overflows.
    if (v > limit) return false;
  }
  value = static_cast<int32_t>(negative ? -v : v);
  return true;
}

std::string IntToStr(int64_t value) { return std::to_string(value); }

// Example: on "abcdef", start 0 and count 3 give "abc"; start 5 and count 10 give "ef". The view
// points into s and must not outlive it.
std::string_view CopyView(std::string_view s, int64_t start, int64_t count) {
  if (start < 1) start = 1;
  if (count <= 0 || start > static_cast<int64_t>(s.size())) return {};
  size_t from = static_cast<size_t>(start - 1);
  size_t n = static_cast<size_t>(std::min<int64_t>(count, static_cast<int64_t>(s.size() - from)));
  return s.substr(from, n);
}

std::string Copy(std::string_view s, int64_t start, int64_t count) {
  return std::string(CopyView(s, start, count));
}

// Example: Pos("cd", "abcd") is 3.
int Pos(std::string_view sub, std::string_view s) {
  if (sub.empty()) return 0;
  size_t p = s.find(sub);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

}  // namespace plat
