#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/FieldLines.h"
#include "support/TempDir.h"
#include "common/ClassificationFormat.h"
#include "common/u063skaleZaw.h"
#include "platform/AnsiString.h"
#include "platform/TextFile.h"

using namespace common;
using Lines = std::vector<std::string>;

namespace {

Lines Field(const std::string& text, const std::string& tag = "d") {
  Lines lines;
  TaggedFieldLines(tag, text, lines);
  return lines;
}

std::string Rep(char c, size_t n) { return std::string(n, c); }

// Reads the lines back as the classification readers do: the field line's value, then one
// blank and each text line. A line that a reader would take for a category or field line
// makes the read fail.
bool ReadBack(const Lines& lines, std::string& value) {
  if (lines.empty() || !IsFieldLine(BodyLineKind(lines[0]))) return false;
  value = FieldLineValue(lines[0]);
  for (size_t i = 1; i < lines.size(); ++i) {
    std::string line = plat::Trim(lines[i]);
    TLineKind kind = BodyLineKind(line);
    if (kind == TLineKind::Empty) continue;
    if (kind != TLineKind::Text) return false;
    value += " " + line;
  }
  return true;
}

TEST(TaggedField, Examples) {
  struct Case {
    std::string text;
    Lines lines;
  } cases[] = {
      {"", {"#d="}},
      {"   ", {"#d="}},
      {"\t cook \r\n", {"#d=cook"}},
      {"a;b", {"#d=a;", "b"}},
      {"a;;b", {"#d=a;", ";b"}},
      {";a;b", {"#d=;a;", "b"}},
      {"x; y", {"#d=x;", "y"}},
      {"a;", {"#d=a;"}},  // a ";" at the very end writes no further line
      {"a; b; c", {"#d=a;", "b;", "c"}},
      {Rep('q', 100), {"#d=" + Rep('q', 100)}},  // a word is never cut
  };
  for (const Case& c : cases) EXPECT_EQ(Field(c.text), c.lines) << "'" << c.text << "'";
}

TEST(TaggedField, ColumnBoundaries) {
  const std::string a40 = Rep('a', 40);
  struct Case {
    const char* what;
    std::string text;
    Lines lines;
  } cases[] = {
      {"77 characters fit the first line", a40 + " " + Rep('b', 36),
       {"#d=" + a40 + " " + Rep('b', 36)}},
      {"78 characters break at the blank", a40 + " " + Rep('b', 37), {"#d=" + a40, Rep('b', 37)}},
      {"78 characters break after the comma", a40 + "," + Rep('b', 37),
       {"#d=" + a40 + ",", Rep('b', 37)}},
      {"78 characters break after the full stop", a40 + "." + Rep('b', 37),
       {"#d=" + a40 + ".", Rep('b', 37)}},
      {"the last break character wins", "a b c" + Rep('d', 73), {"#d=a b", "c" + Rep('d', 73)}},
      {"78 characters without break: one line of 81", Rep('w', 78), {"#d=" + Rep('w', 78)}},
      {"79 characters without break: one line of 82", Rep('w', 79), {"#d=" + Rep('w', 79)}},
      {"a blank in column 81 goes with the cut and is trimmed", Rep('w', 77) + " x",
       {"#d=" + Rep('w', 77), "x"}},
      {"later line of 80 columns", "x;" + Rep('y', 80), {"#d=x;", Rep('y', 80)}},
      {"later line of 81", "x;" + Rep('y', 81), {"#d=x;", Rep('y', 81)}},
      {"later line of 82", "x;" + Rep('y', 82), {"#d=x;", Rep('y', 82)}},
      {"later line breaks at its last blank", "x;" + Rep('y', 50) + " " + Rep('z', 40),
       {"#d=x;", Rep('y', 50), Rep('z', 40)}},
      {"a ';' in column 81 moves to the next line, which it ends",
       a40 + " " + Rep('b', 36) + ";c", {"#d=" + a40, Rep('b', 36) + ";", "c"}},
      {"without a break character the cut takes the ';' along", Rep('a', 77) + ";b",
       {"#d=" + Rep('a', 77) + ";", "b"}},
      {"a word longer than the line runs on to its ';'", Rep('a', 78) + ";b",
       {"#d=" + Rep('a', 78) + ";", "b"}},
      {"a ';' first on a line after a cut forms a line of its own",
       a40 + " " + Rep('b', 35) + ",;c", {"#d=" + a40 + " " + Rep('b', 35) + ",", ";", "c"}},
      {"a line holding only a blank is written empty", Rep('x', 76) + ", " + Rep('y', 89),
       {"#d=" + Rep('x', 76) + ",", "", Rep('y', 89)}},
  };
  for (const Case& c : cases) EXPECT_EQ(Field(c.text), c.lines) << c.what;
}

TEST(TaggedField, NoTextLineLooksLikeATag) {
  const std::string a60 = Rep('a', 60);
  struct Case {
    const char* what;
    std::string text;
    Lines lines;
  } cases[] = {
      {"a ';' before a tag does not end the line", "a;#Cook", {"#d=a;#Cook"}},
      {"nor when blanks or controls stand between", "a; #n=x;b", {"#d=a; #n=x;", "b"}},
      {"lower and upper case", "a;\t#sX;#DY", {"#d=a;\t#sX;#DY"}},
      {"other characters after '#' are harmless", "a;#x;#", {"#d=a;", "#x;", "#"}},
      {"the length cut takes an earlier break character",
       a60 + " " + Rep('b', 10) + " #D" + Rep('e', 20),
       {"#d=" + a60, Rep('b', 10) + " #D" + Rep('e', 20)}},
      {"without one the line runs on past the tag", Rep('a', 72) + " #c" + Rep('x', 20) + " y",
       {"#d=" + Rep('a', 72) + " #c" + Rep('x', 20), "y"}},
      {"only blanks before the tag: one line", "a" + Rep(' ', 100) + "#Cxyz",
       {"#d=a" + Rep(' ', 100) + "#Cxyz"}},
  };
  for (const Case& c : cases) {
    Lines lines = Field(c.text);
    EXPECT_EQ(lines, c.lines) << c.what;
    std::string value;
    EXPECT_TRUE(ReadBack(lines, value)) << c.what;
  }
}

// Where a break would start the next line with a tag and no earlier break serves, the line
// runs on past the "#"-word to the next break that starts no tag: no "#" ends a line or
// stands alone on one, and the field reads back exactly as it stands.
TEST(TaggedField, AHashWordAfterALongWordStaysOnItsLine) {
  const std::string w70 = Rep('w', 70), w76 = Rep('w', 76), w80 = Rep('w', 80);
  struct Case {
    std::string text;
    Lines lines;
  } cases[] = {
      {w70 + " #Dzial koniec", {"#d=" + w70 + " #Dzial", "koniec"}},
      {w80 + " #D #N x", {"#d=" + w80 + " #D #N", "x"}},
      {w76 + ",#d x", {"#d=" + w76 + ",#d", "x"}},
      {w70 + " #Sekcja; dalej", {"#d=" + w70 + " #Sekcja;", "dalej"}},
      {"a" + Rep(' ', 100) + "#Cxyz", {"#d=a" + Rep(' ', 100) + "#Cxyz"}},
      {"opis " + w80 + " #Dzial koniec", {"#d=opis", w80 + " #Dzial", "koniec"}},
      {w70 + " #Dzial", {"#d=" + w70 + " #Dzial"}},
      {w70 + " #Dzial.", {"#d=" + w70 + " #Dzial."}},
      {w70 + " #Dzial, #sekcja. koniec", {"#d=" + w70 + " #Dzial, #sekcja.", "koniec"}},
      {w70 + " #Dzial;#N; dalej", {"#d=" + w70 + " #Dzial;#N;", "dalej"}},
      // A break that trimming would rob of a control character is passed over too.
      {w70 + " #Dzial 	koniec x", {"#d=" + w70 + " #Dzial 	koniec", "x"}},
      {"a; " + w80 + " #s1 b", {"#d=a;", "", w80 + " #s1", "b"}},
  };
  for (const Case& c : cases) {
    Lines lines = Field(c.text);
    EXPECT_EQ(lines, c.lines) << c.text;
    std::string value;
    ASSERT_TRUE(ReadBack(lines, value)) << c.text;
    EXPECT_EQ(value, c.text);
  }
}

// Texts of short words, long words and "#"-words, as names joined by slashes or web addresses
// make them, read back exactly as they stand.
TEST(TaggedField, GeneratedTextsOfLongAndHashWordsReadBackAsTheyStand) {
  std::mt19937 rng(20261217);
  auto letters = [&](size_t n) {
    std::string w;
    for (size_t i = 0; i < n; ++i) w += rng() % 9 == 0 ? '/' : "abcdefgh\xb9"[rng() % 9];
    return w;
  };
  for (int iter = 0; iter < 3000; ++iter) {
    const size_t count = 1 + rng() % 12;
    std::vector<std::string> words;
    for (size_t i = 0; i < count; ++i) {
      switch (rng() % 3) {
        case 0: words.push_back("x" + letters(rng() % 8)); break;
        case 1: words.push_back("x" + letters(60 + rng() % 40)); break;
        default: words.push_back(std::string("#") + "CcNnSsDd"[rng() % 8] + letters(rng() % 7)); break;
      }
    }
    std::string text = words[0];
    for (size_t i = 1; i < count; ++i) {
      // "," or "." binds only a "#"-word to the word before it: elsewhere a line that ends
      // after one reads back with a blank there.
      static const char* const glue[] = {" ", " ", " ", ", ", ". ", "; ", ",", "."};
      const char* g = glue[rng() % 8];
      if (g[1] == 0 && g[0] != ' ' && words[i][0] != '#') g = " ";
      text += g + words[i];
    }
    const std::string tag(1, "nsd"[rng() % 3]);
    Lines lines = Field(text, tag);
    std::string value;
    ASSERT_TRUE(ReadBack(lines, value)) << text;
    ASSERT_EQ(value, text);
    for (const std::string& line : lines) {
      if (line.size() > 81) {
        ASSERT_TRUE(testing_support::BreaksOnlyWhereALineCannotEnd(line)) << line;
      }
    }
  }
}

// The words of a text as both readers split them: at blanks (and the control characters that
// trimming takes at a line's end) and at the punctuation characters, "#" among them.
std::vector<std::string> WordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : PunctuationToSpaces(text)) {
    if (static_cast<unsigned char>(c) > 32) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}


TEST(TaggedField, NeverCutsInsideAWordWhereABreakExists) {
  struct Case {
    const char* what;
    std::string text;
    Lines lines;
  } cases[] = {
      {"a key word before blanks and a tag", "[stol]" + Rep(' ', 80) + "#sx [a]",
       {"#d=[stol]" + Rep(' ', 80) + "#sx", "[a]"}},
      {"a marked word before a tag that the line cannot hold", "[kucharz]" + Rep('b', 64) + " #Dzupy",
       {"#d=[kucharz]" + Rep('b', 64) + " #Dzupy"}},
      {"an earlier blank before a tag", "[a] [b] " + Rep('c', 68) + " #Nx [d]",
       {"#d=[a] [b]", Rep('c', 68) + " #Nx [d]"}},
  };
  for (const Case& c : cases) {
    Lines lines = Field(c.text);
    EXPECT_EQ(lines, c.lines) << c.what;
    std::string value;
    ASSERT_TRUE(ReadBack(lines, value)) << c.what;
    EXPECT_EQ(WordsOf(value), WordsOf(c.text)) << c.what;
  }
}

// Trimming takes control characters from a line's ends: a break at a plain blank is taken
// where one exists, and a ";" before a control character does not end its line.
TEST(TaggedField, NoControlCharacterIsLostWhereAPlainBreakExists) {
  struct Case {
    const char* what;
    std::string text;
    Lines lines;
  } cases[] = {
      {"the blank before a tab is passed over", Rep('a', 40) + " " + Rep('b', 30) + " \t" + Rep('c', 10),
       {"#d=" + Rep('a', 40), Rep('b', 30) + " \t" + Rep('c', 10)}},
      {"without a plain break the other serves all the same", Rep('a', 40) + " \t" + Rep('b', 40),
       {"#d=" + Rep('a', 40), Rep('b', 40)}},
      {"a ';' before a tab", "a;\tb;c", {"#d=a;\tb;", "c"}},
  };
  for (const Case& c : cases) {
    Lines lines = Field(c.text);
    EXPECT_EQ(lines, c.lines) << c.what;
  }
  std::string value;
  ASSERT_TRUE(ReadBack(Field(cases[0].text), value));
  EXPECT_EQ(value, cases[0].text);
}

TEST(TaggedField, ReadsBackAsTheFormatSays) {
  struct Case {
    std::string text, back;
  } cases[] = {
      {"a;b", "a; b"},
      {"a;#Cook", "a;#Cook"},
      {Rep('a', 40) + " " + Rep('b', 37), Rep('a', 40) + " " + Rep('b', 37)},
      {Rep('a', 40) + "," + Rep('b', 37), Rep('a', 40) + ", " + Rep('b', 37)},
      {Rep('w', 79), Rep('w', 79)},
  };
  for (const Case& c : cases) {
    std::string value;
    ASSERT_TRUE(ReadBack(Field(c.text), value));
    EXPECT_EQ(value, c.back);
  }
}

// A word longer than a line stands whole on one longer line, which ends where the word does;
// every other break stays where it was. The text reads back exactly as it stands.
TEST(TaggedField, WordsLongerThanALineStandWhole) {
  for (size_t length : {78u, 79u, 150u}) {
    const std::string word = Rep('w', length);
    for (const std::string& before : {std::string(), std::string("Kierownicy i "), std::string("a; ")})
      for (const std::string& after : {std::string(), std::string("; dalej"), std::string(", dalej"),
                                       std::string(". dalej tekst")}) {
        const std::string text = before + word + after;
        Lines lines = Field(text, "n");
        std::string value;
        ASSERT_TRUE(ReadBack(lines, value)) << text;
        EXPECT_EQ(value, text);
        // The word's line holds the word and what the line before left of the text, and ends
        // with it or with the character that follows it.
        size_t at = 0;
        while (at < lines.size() && lines[at].find(word) == std::string::npos) ++at;
        ASSERT_LT(at, lines.size()) << text;
        const std::string& line = lines[at];
        const std::string tail = line.substr(line.find(word) + length);
        EXPECT_TRUE(tail.empty() || tail == ";" || tail == "," || tail == ".") << text << ": " << line;
        for (size_t i = 0; i < lines.size(); ++i)
          EXPECT_TRUE(i == at || lines[i].size() <= 80) << text << ": " << lines[i];
      }
  }
  struct Case {
    std::string text;
    Lines lines;
  } cases[] = {
      {"a " + Rep('w', 150) + ";b", {"#d=a", Rep('w', 150) + ";", "b"}},
      {"a " + Rep('w', 150) + ",b", {"#d=a", Rep('w', 150) + ",", "b"}},
      {Rep('w', 79) + " x", {"#d=" + Rep('w', 79), "x"}},
      {"a, " + Rep('w', 79), {"#d=a,", Rep('w', 79)}},
  };
  for (const Case& c : cases) EXPECT_EQ(Field(c.text), c.lines) << c.text;
}

// The name of a category that names several occupations joined by slashes, longer than the
// first line: it comes back whole.
TEST(TaggedField, ANameOfSlashedWordsComesBackWhole) {
  const std::string name =
      "Kierownicy/kierowniczki/dyrektorzy/dyrektorki/prezesi/prezeski/zarz\xb9"
      "dcy/zarz\xb9"
      "dczynie";
  Lines lines = Field(name, "n");
  EXPECT_EQ(lines, Lines{"#n=" + name});
  std::string value;
  ASSERT_TRUE(ReadBack(lines, value));
  EXPECT_EQ(value, name);
}

// Generated texts full of tags, separators and blanks: every field reads back as one field,
// keeps every visible character and every word in order, and a line longer than 81 characters
// breaks only where no line could end.
TEST(TaggedField, GeneratedTextsKeepTheirRecords) {
  const std::string alphabet = "ab #CcNnSsDdx;;,.\t==";
  std::mt19937 rng(20090305);
  auto visible = [](const std::string& s) {
    std::string r;
    for (char c : s)
      if (static_cast<unsigned char>(c) > 32) r += c;
    return r;
  };
  for (int iter = 0; iter < 3000; ++iter) {
    size_t len = rng() % 300;
    std::string text;
    for (size_t i = 0; i < len; ++i) {
      // Long runs of one kind now and then, so that the cuts meet blanks and tags.
      if (rng() % 40 == 0) text += std::string(rng() % 90, rng() % 2 ? ' ' : 'y');
      text += alphabet[rng() % alphabet.size()];
    }
    // A leading "=" reads as part of the field line's separator, so no value starts with one.
    std::string s = text;
    while (!s.empty() && (s[0] == '=' || static_cast<unsigned char>(s[0]) <= 32)) s.erase(0, 1);
    Lines lines = Field(s, "d");
    ASSERT_FALSE(lines.empty());
    ASSERT_EQ(lines[0].substr(0, 3), "#d=") << s;
    std::string joined = lines[0].substr(3);
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].size() > 81) {
        ASSERT_TRUE(testing_support::BreaksOnlyWhereALineCannotEnd(lines[i])) << lines[i] << " of '" << s << "'";
      }
      ASSERT_EQ(lines[i], plat::Trim(lines[i]));
      if (i == 0) continue;
      TLineKind kind = BodyLineKind(lines[i]);
      ASSERT_TRUE(kind == TLineKind::Text || kind == TLineKind::Empty)
          << "line " << i << " '" << lines[i] << "' of '" << s << "'";
      joined += lines[i];
    }
    ASSERT_EQ(visible(joined), visible(s)) << s;
    std::string value;
    ASSERT_TRUE(ReadBack(lines, value)) << s;
    ASSERT_EQ(visible(value), visible(s)) << s;
    ASSERT_EQ(WordsOf(value), WordsOf(s)) << s;
  }
}

TEST(TaggedField, LongRunsBeforeATagEndPromptly) {
  // Each break decision looks at the text ahead, and a line that runs on past a tag does not
  // look back again: neither a long run of blanks nor a long chain of tags makes that cost
  // grow with the run.
  const std::string blanks = "a" + Rep(' ', 300000) + "#Cx";
  EXPECT_EQ(Field(blanks), Lines{"#d=" + blanks});
  std::string many;
  for (int i = 0; i < 50000; ++i) many += " #C";
  EXPECT_EQ(Field("x" + many), Lines{"#d=x" + many});
  const std::string chains = "opis x" + many + " y" + many;
  Lines lines = Field(chains);
  EXPECT_EQ(lines, (Lines{"#d=opis", "x" + many, "y" + many}));
  std::string value;
  ASSERT_TRUE(ReadBack(lines, value));
  EXPECT_TRUE(value == chains);
}

TEST(TaggedField, WritesLinesWithCrLfToTheFile) {
  testing_support::TempDir dir;
  {
    plat::AtomicTextFile f(dir.File("x.z01"));
    f.WriteLine("#c=1230");
    WriteTaggedField(f, "n", "Cook");
    WriteTaggedField(f, "d", "a;b");
    WriteTaggedField(f, "s", "");
    f.Commit();
  }
  EXPECT_EQ(dir.Read("x.z01"), testing_support::CrLf({"#c=1230", "#n=Cook", "#d=a;", "b", "#s="}));
}

}  // namespace
