// The key-word operations of the index builder on arbitrary descriptions and words, each
// followed by the writer of the description and a read of what it wrote.
// Input: a description, then one operation a line: "a" + word adds a key word, "r" + word
// removes one, "k" + word asks whether it applies, "e" + text edits the description.
// Properties: an operation's result says whether the description changed; the words and key
// words are always those of the description; the description never starts with what its
// field line cannot hold; a word added twice changes nothing the second time; a word removed
// leaves no bracketed form of itself (braces aside); the written field is one field, with no
// line a reader takes for another, that reads back with every visible character in order and
// the same key words (where no word held a control character).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "classification/ClassificationModel.h"
#include "common/ClassificationFormat.h"
#include "common/u063skaleZaw.h"
#include "platform/AnsiString.h"
#include "support/FieldLines.h"

namespace {

using namespace classification;
using common::TLineKind;

std::vector<std::string> All(const WordList& l) {
  std::vector<std::string> v;
  for (int i = 0; i < l.Count(); ++i) v.emplace_back(l.Strings(i));
  return v;
}

TKatZaw Fresh(const std::string& description, std::string& bad) {
  TKatZaw c("1234");
  c.Description = description;
  c.SplitDescription();
  c.CheckKeyWords(bad);
  return c;
}


// A word that the search copy holds as it is: no blank or control character, no punctuation,
// no bracket or brace.
bool IsPlainWord(const std::string& w) {
  if (w.empty()) return false;
  for (char c : w)
    if (static_cast<unsigned char>(c) <= 32 || std::string_view(".,:;?\\()\"!@#$%*+=[]{}").find(c) != std::string_view::npos)
      return false;
  return true;
}

void CheckInStep(const TKatZaw& c) {
  const std::string& d = c.Description;
  FUZZ_CHECK(d.empty() || (static_cast<unsigned char>(d[0]) > 32 && d[0] != '='), d);
  std::string bad, ownBad;
  TKatZaw fresh = Fresh(d, bad);
  FUZZ_CHECK(All(fresh.Words) == All(c.Words) && All(fresh.KeyWords) == All(c.KeyWords), d);

  // Written and read back as the readers join a field's lines.
  std::vector<std::string> lines;
  common::TaggedFieldLines("d", d, lines);
  FUZZ_CHECK(!lines.empty() && lines[0].rfind("#d=", 0) == 0);
  std::string back = common::FieldLineValue(lines[0]);
  FUZZ_CHECK(d.empty() || !back.empty(), d);
  for (size_t i = 1; i < lines.size(); ++i) {
    // A line longer than 81 breaks only where no line could end.
    FUZZ_CHECK(lines[i] == plat::Trim(lines[i]) &&
                   (lines[i].size() <= 81 || testing_support::BreaksOnlyWhereALineCannotEnd(lines[i])),
               lines[i]);
    const TLineKind kind = common::BodyLineKind(lines[i]);
    FUZZ_CHECK(kind == TLineKind::Text || kind == TLineKind::Empty, lines[i]);
    if (kind == TLineKind::Text) back += " " + lines[i];
  }
  FUZZ_CHECK(fuzz::Visible(back) == fuzz::Visible(d), d);
  // Where a control character meets a break, trimming takes it: the writer avoids that where
  // it can, but a word may change all the same.
  const bool controls = std::any_of(d.begin(), d.end(), [](char ch) { return static_cast<unsigned char>(ch) < 32; });
  if (!controls) {
    std::string backBad;
    TKatZaw read = Fresh(back, backBad);
    FUZZ_CHECK(All(read.KeyWords) == All(c.KeyWords), d + " | " + back);
    FUZZ_CHECK(backBad.empty() == bad.empty(), d + " | " + back);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> lines;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  while (!input.empty() && lines.size() < 17) {
    size_t lf = input.find('\n');
    lines.emplace_back(input.substr(0, lf));
    input = lf == std::string_view::npos ? std::string_view() : input.substr(lf + 1);
  }
  if (lines.empty()) return 0;
  std::string unused;
  TKatZaw c = Fresh(lines[0], unused);
  CheckInStep(c);
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const char op = lines[i][0];
    const std::string arg = lines[i].substr(1);
    const std::string before = c.Description;
    const std::string word = plat::AnsiLowerCase(plat::Trim(arg));
    if (op == 'a') {
      const bool changed = c.AddKeyWord(arg);
      FUZZ_CHECK(changed == (c.Description != before), before + " + " + arg);
      if (changed && IsPlainWord(word)) {
        const std::string once = c.Description;
        FUZZ_CHECK(!c.AddKeyWord(arg) && c.Description == once, once + " + " + arg);
      }
    } else if (op == 'r') {
      const bool changed = c.RemoveKeyWord(arg);
      FUZZ_CHECK(changed == (c.Description != before), before + " - " + arg);
      if (changed && IsPlainWord(word) && before.find_first_of("{}") == std::string::npos)
        FUZZ_CHECK(!c.Words.Contains("[" + word + "]"), c.Description + " - " + arg);
    } else if (op == 'k') {
      bool expected = false;
      for (const std::string& w : All(c.Words))
        expected = expected || (!word.empty() && (w.starts_with(word) || (w.starts_with('[') && w.substr(1).starts_with(word))));
      FUZZ_CHECK(c.KeyWordApplies(arg) == expected, c.Description + " ? " + arg);
    } else if (op == 'e') {
      c.Description = arg;
      c.SplitDescription();
      c.CheckKeyWords(unused);
    }
    CheckInStep(c);
  }
  return 0;
}
