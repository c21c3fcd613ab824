#include "common/u063skaleZaw.h"

#include <algorithm>
#include <memory>

#include "common/ClassificationFormat.h"
#include "platform/AnsiString.h"
#include "platform/TextFile.h"

namespace common {

// ---- Text and code helpers ----

std::string PunctuationToSpaces(std::string_view S) {
  static constexpr std::string_view Punctuation = ".,:;?\\()\"!@#$%*+=";
  std::string r(S);
  for (char& c : r)
    if (Punctuation.find(c) != std::string_view::npos) c = ' ';
  return r;
}

bool CodeWithin(std::string_view Group, std::string_view Code, int32_t Length) {
  if (Length >= 0) {
    // The index builder's form: the first Length characters of both codes; a shorter code
    // simply ends early, which counts as a difference.
    Group = Group.substr(0, std::min<size_t>(Group.size(), static_cast<size_t>(Length)));
    Code = Code.substr(0, std::min<size_t>(Code.size(), static_cast<size_t>(Length)));
  }
  size_t p = 0;
  while (p < Group.size() && p < Code.size() && Group[p] == Code[p]) ++p;
  return std::all_of(Group.begin() + static_cast<std::ptrdiff_t>(p), Group.end(),
                     [](char c) { return c == '0'; });
}

std::string ZeroPadLeft(std::string_view S, int32_t Width) {
  std::string r(S);
  for (char& c : r) {
    if (c != ' ') break;
    c = '0';
  }
  if (Width > 0 && r.size() < static_cast<size_t>(Width))
    r.insert(0, static_cast<size_t>(Width) - r.size(), '0');
  return r;
}

bool IsBlank(std::string_view S) {
  return std::all_of(S.begin(), S.end(), [](char c) { return c == ' '; });
}

TWordKey WordIndexKeyParts(std::string_view W) {
  TWordKey k;
  bool bracket = false;
  k.Word.reserve(W.size());
  for (char c : W) {
    if (c == '[' || c == ']')
      bracket = true;
    else
      k.Word.push_back(c);
  }
  k.Marked = bracket && !k.Word.empty();
  return k;
}

std::string WordIndexKey(std::string_view W) {
  TWordKey k = WordIndexKeyParts(W);
  if (k.Marked) k.Word.push_back(WordKeyMark);
  return std::move(k.Word);
}

// ---- Occupational scale table ----

plat::SortedStringList<TSkalaKat> ScaleList;

void BuildScaleList() {
  plat::SortedStringList<TSkalaKat> list;
  list.Reserve(ScaleTable.size());
  for (const TScaleTableRow& row : ScaleTable) {
    auto s = std::make_unique<TSkalaKat>();
    s->Code = row[0];
    for (int i = 0; i < ScaleCount; ++i) {
      std::string_view v = row[static_cast<size_t>(i) + 1];
      s->Values[static_cast<size_t>(i)] = v.empty() ? std::string(ScaleNoValue) : std::string(v);
    }
    std::string code = s->Code;
    list.Append(code, std::move(s));
  }
  list.Sort();
  ScaleList = std::move(list);
}

TSkalaKat* FindScaleRow(std::string_view Code) {
  int i;
  return ScaleList.Find(Code, i) ? ScaleList.Objects(i) : nullptr;
}

// ---- Date and time stamps ----

std::string MonthNameEn(int32_t M) {
  static constexpr const char* Names[12] = {"January", "February", "March",     "April",
                                            "May",     "June",     "July",      "August",
                                            "September", "October", "November", "December"};
  return M >= 1 && M <= 12 ? Names[M - 1] : "";
}

namespace {

std::string TwoDigits(int v) {
  std::string s = plat::IntToStr(v);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

std::string DateTimeStamp(plat::TDateTime T) {
  plat::DateTimeParts p = plat::DecodeDateTime(T);
  return MonthNameEn(p.month) + " " + plat::IntToStr(p.day) + ", " + plat::IntToStr(p.year) +
         " at " + TwoDigits(p.hour) + ":" + TwoDigits(p.minute) + ":" + TwoDigits(p.second);
}

std::string CompactTimeStamp(plat::TDateTime T) {
  plat::DateTimeParts p = plat::DecodeDateTime(T);
  return plat::IntToStr(p.year) + TwoDigits(p.month) + TwoDigits(p.day) + TwoDigits(p.hour) +
         TwoDigits(p.minute);
}

// ---- Tagged field writer ----

namespace {

bool IsBreakChar(char c) { return c == ' ' || c == ',' || c == '.'; }

// Whether a line that starts at a position of S would, once trimmed, begin with "#" and a tag
// letter, so that a reader would take it for a category or field line. The test looks past
// the line's possible end, which errs only on the safe side. Built once per text so that each
// test costs the same however long the run of blanks before the "#".
//
// Also whether a line may end or start at a position without a control character being lost:
// trimming takes every character up to 32 from a line's ends, and the reader puts one blank
// between two lines, so a break loses nothing but blanks only where the characters up to 32
// around it are blanks.
class TagStarts {
 public:
  explicit TagStarts(std::string_view S)
      : S_(S), visible_(S.size() + 1, S.size()), controlAhead_(S.size() + 1, false),
        controlBehind_(S.size(), false) {
    for (size_t p = S.size(); p-- > 0;) {
      const bool trimmed = static_cast<unsigned char>(S[p]) <= 32;
      visible_[p] = trimmed ? visible_[p + 1] : p;
      controlAhead_[p] = trimmed && (S[p] != ' ' || controlAhead_[p + 1]);
    }
    for (size_t p = 0; p < S.size(); ++p)
      controlBehind_[p] = static_cast<unsigned char>(S[p]) <= 32 && (S[p] != ' ' || (p > 0 && controlBehind_[p - 1]));
  }
  // A line that starts at p loses no control character.
  bool CleanStart(size_t p) const { return !controlAhead_[std::min(p, S_.size())]; }
  // Nor does a line that ends at b and the one after it.
  bool CleanBreak(size_t b) const { return !controlBehind_[b] && CleanStart(b + 1); }
  // The first position at or after p that trimming keeps (S's length when none).
  size_t Visible(size_t p) const { return visible_[std::min(p, S_.size())]; }
  bool At(size_t p) const {
    size_t v = Visible(p);
    if (v + 1 >= S_.size() || S_[v] != '#') return false;
    TLineKind kind = BodyLineKind(S_.substr(v, 2));
    return kind == TLineKind::Category || IsFieldLine(kind);
  }

 private:
  std::string_view S_;
  std::vector<size_t> visible_;
  std::vector<bool> controlAhead_, controlBehind_;
};

}  // namespace

void TaggedFieldLines(std::string_view Tag, std::string_view Text, std::vector<std::string>& Lines) {
  const std::string prefix = "#" + std::string(Tag) + "=";
  const std::string S = plat::Trim(Text);
  const size_t n = S.size();
  if (n == 0) {
    Lines.push_back(prefix);
    return;
  }
  const TagStarts tagAt(S);
  // 0-based positions: a is the current line's start, k the position examined. The prefix
  // counts as 3 columns on the first line.
  size_t a = 0, k = 1;
  // No break character within 80 columns: the line holds the whole word and ends where the
  // word does, since a cut inside it would read back with a blank there.
  bool runOn = false;
  // The line's break would start the next line with a tag and no earlier break serves: the
  // line runs on past the "#"-word to a break that starts no tag and loses nothing, or to the
  // end of the text, without looking back again. A "#" that ended a line would come back
  // with a blank after it.
  bool pastTag = false;
  auto column = [&](size_t pos) { return a == 0 ? pos + 4 : pos - a + 1; };
  // A ";" at pos ends its line unless the next line would start with a tag or lose a control
  // character.
  auto semicolonEnds = [&](size_t pos) { return !tagAt.At(pos + 1) && tagAt.CleanStart(pos + 1); };
  auto emit = [&](size_t end) {  // writes S[a..end]
    std::string line = std::string(S.substr(a, end - a + 1));
    if (a == 0) line = prefix + line;
    Lines.push_back(plat::Trim(line));
  };
  for (;;) {
    size_t end = std::string::npos;
    if (pastTag) {
      if (k >= n)
        end = n - 1;
      else if (IsBreakChar(S[k]) && !tagAt.At(k + 1) && tagAt.CleanBreak(k))
        end = k;
      else if (S[k] == ';' && semicolonEnds(k))
        end = k;
      if (end == std::string::npos) {
        ++k;
        continue;
      }
      emit(end);
      pastTag = false;
      if (end + 1 >= n) return;
      a = end + 1;
      // After a ";" the next line's first character is not examined, as at any ";".
      k = S[end] == ';' ? a + 1 : a;
      continue;
    }
    if (k < n && !runOn && column(k) == 81) {
      // Length cut: at the last break character before k; a break that loses no control
      // character first.
      size_t clean = std::string::npos;
      for (size_t b = k; b-- > a && clean == std::string::npos;)
        if (IsBreakChar(S[b])) {
          if (end == std::string::npos) end = b;
          if (tagAt.CleanBreak(b)) clean = b;
        }
      if (clean != std::string::npos) end = clean;
      runOn = end == std::string::npos;
    }
    if (runOn && k < n && IsBreakChar(S[k])) end = k;
    if (end != std::string::npos) {
      if (end + 1 < n && tagAt.At(end + 1)) {
        // The next line would start like a tag line: an earlier break character serves when
        // one leaves no tag at the start of the line after it.
        size_t better = std::string::npos;
        for (size_t b = end; b-- > a;)
          if (IsBreakChar(S[b]) && !tagAt.At(b + 1) && (better == std::string::npos || tagAt.CleanBreak(b))) {
            better = b;
            if (tagAt.CleanBreak(b)) break;
          }
        if (better == std::string::npos) {
          pastTag = true;
          runOn = false;
          k = tagAt.Visible(end + 1) + 1;
          continue;
        }
        end = better;
      }
      emit(end);
      runOn = false;
      if (end + 1 >= n) return;
      a = end + 1;
      k = a;
      continue;
    }
    if (k >= n || S[k] == ';') {
      if (k + 1 < n && !semicolonEnds(k)) {
        ++k;
        continue;
      }
      end = std::min(k, n - 1);
      emit(end);
      runOn = false;
      if (end + 1 >= n) return;
      a = end + 1;
      k = a + 1;
      continue;
    }
    ++k;
  }
}

void WriteTaggedField(plat::AtomicTextFile& F, const std::string& Tag, const std::string& Text) {
  std::vector<std::string> lines;
  TaggedFieldLines(Tag, Text, lines);
  for (const std::string& line : lines) F.WriteLine(line);
}

}  // namespace common
