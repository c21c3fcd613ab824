// The coder's classification reader: the accepted path, every error entry with its line
// number and order, the checks after the end, key words and the cleaned descriptions.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cat_ClassificationFixture.h"
#include "cat_RecordingCategoryWindow.h"
#include "coding/MessageSinks.h"
#include "coding/Categories.h"
#include "coding/ClassificationReader.h"
#include "coding/CodingProject.h"
#include "common/u063skaleZaw.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

namespace {

using cat_test::Category;
using cat_test::ClassificationLines;
using cat_test::StandardCategories;
using Lines = std::vector<std::string>;

Lines LineFault(int n, const std::string& text, const std::string& line) {
  std::string no = std::to_string(n);
  return {" ", "*** Error in line " + no + text, "     Line(" + no + ")='" + line + "'"};
}

void Append(Lines& to, const Lines& more) { to.insert(to.end(), more.begin(), more.end()); }

// Gives the category's position in coding::Categories, or -1 when Find reports it absent; i is
// read only when Find succeeds.
int IndexOf(const std::string& code) {
  int i;
  return coding::Categories.Find(code, i) ? i : -1;
}

// Refs of every key that point at category index, as key -> count.
std::map<std::string, int> KeysOf(int index) {
  std::map<std::string, int> keys;
  // Every key is visited, and each reference to index counts once, so a word repeated in one
  // description counts twice.
  coding::KeyWordIndex.ForEachKey([&](const coding::TKatKlucz& key) {
    for (const coding::TIndeks& ref : key.Refs)
      if (ref.CategoryIndex == index) ++keys[std::string(key.Key)];
  });
  return keys;
}

// Each test starts and ends with the session state reset, so categories, key words and error lists
// do not carry over between tests. The code width is preset to 4 unless a test clears it.
class ClassificationRead : public ::testing::Test {
 protected:
  void SetUp() override {
    coding::ResetSessionState();
    coding::CodeWidth = 4;
  }
  void TearDown() override { coding::ResetSessionState(); }

  bool Read(const Lines& lines) {
    // Writes the lines with CR LF endings to the same qvr.clf on every call, so a second Read in
    // one test replaces the first file.
    dir.Write("qvr.clf", testing_support::CrLf(lines));
    return coding::ReadClassificationFile(Path(), sink, window);
  }
  std::string Path() const { return dir.File("qvr.clf"); }
  Lines Heading() const {
    // The heading the sink receives ahead of the entries of one failed read.
    return {"Errors detected during opening the classification file '" + Path() + "'"};
  }
  // The expected page of one failed read: the heading, then its entries.
  Lines Page(const Lines& entries) const {
    Lines page = Heading();
    Append(page, entries);
    return page;
  }

  testing_support::TempDir dir;
  coding::RecordingMessageSink sink;
  cat_test::RecordingCategoryWindow window;
};

// 373 is the 371 scale-table codes, the count FilesWithoutCategories relies on, plus 9998 and
// 9999.
TEST_F(ClassificationRead, ValidFileIsAcceptedAndListed) {
  ASSERT_TRUE(Read(ClassificationLines(StandardCategories())));
  EXPECT_TRUE(coding::ClassificationErrors.empty());
  EXPECT_TRUE(sink.ErrorLines.empty());
  ASSERT_EQ(coding::Categories.Count(), 373);
  ASSERT_EQ(window.CategoryLines.size(), 373u);
  // The window's first recorded call clears the list before any entry is added.
  EXPECT_EQ(window.Calls.front(), "clear ListBox2");
  EXPECT_EQ(window.CategoryLines[0], "0000: Category 0000");
  // Display texts indent two blanks per level above 1: 0100 is level 2, 0110 level 3 and 0111
  // level 4, as is 9999 on the last line.
  EXPECT_EQ(window.CategoryLines[IndexOf("0100")], "  0100: Category 0100");
  EXPECT_EQ(window.CategoryLines[IndexOf("0110")], "    0110: Category 0110");
  EXPECT_EQ(window.CategoryLines[IndexOf("0111")], "      0111: Category 0111");
  EXPECT_EQ(window.CategoryLines.back(), "      9999: Not applicable");
  // Every listed line equals the stored DisplayText of the category at the same position.
  for (int i = 0; i < coding::Categories.Count(); ++i)
    EXPECT_EQ(window.CategoryLines[i], coding::Categories.Objects(i)->DisplayText);

  EXPECT_EQ(coding::MissingCode, "9998");
  EXPECT_EQ(coding::MissingLabel, "Missing data");
  EXPECT_EQ(coding::NotApplicableCode, "9999");
  EXPECT_EQ(coding::NotApplicableLabel, "Not applicable");
  EXPECT_TRUE(coding::PreSelected.empty());

  const coding::TKat& group = *coding::Categories.Objects(IndexOf("0110"));
  const coding::TKat& lowest = *coding::Categories.Objects(IndexOf("0111"));
  EXPECT_FALSE(group.IsLowest);
  EXPECT_TRUE(lowest.IsLowest);
  EXPECT_EQ(group.Level, 3);
  EXPECT_EQ(lowest.Level, 4);
  EXPECT_EQ(lowest.Description, "Work of kind 0111");
  // An accepted file holding every scale code leaves each ScaleList entry defined; compare 4133 in
  // ChecksAfterTheEndComeInTheirOrder, which stays undefined when removed.
  for (int r = 0; r < common::ScaleList.Count(); ++r)
    EXPECT_TRUE(common::ScaleList.Objects(r)->Defined);
}

TEST_F(ClassificationRead, LevelAndIndentationFollowTheLastDigitOtherThanZero) {
  // Level is the position of the last digit other than zero, but at least 1. So 1204 is level 4
  // despite its inner zero, 0100 is level 2, and 0000 and the one-digit 7 are level 1.
  struct Case {
    const char* code;
    int level;
    const char* shown;
  } cases[] = {{"1000", 1, "1000"},       {"1200", 2, "  1200"}, {"1230", 3, "    1230"},
               {"1234", 4, "      1234"}, {"0100", 2, "  0100"}, {"1204", 4, "      1204"},
               {"0000", 1, "0000"},       {"7", 1, "7"}};
  for (const Case& c : cases) {
    coding::TKat kat(c.code);
    EXPECT_EQ(kat.Level, c.level) << c.code;
    EXPECT_EQ(kat.DisplayText, c.shown) << c.code;
    // A TKat built straight from a code is lowest level in each of these cases.
    EXPECT_TRUE(kat.IsLowest);
  }
}

TEST_F(ClassificationRead, LineFaultsCarryTheirLineNumbersInOrder) {
  // "#C" alone stays in the header; the first field line ends it.
  Lines lines = {"Header line", "", "#C", "#n=Orphan", "#S Orphan", "#d = orphan text"};
  // The fixture lines follow with an empty header, so the first record comes right after the six
  // lines above.
  Append(lines, ClassificationLines(StandardCategories(), {}));
  // Lines after the last record (9999), each with the fault it gives, if any; a line's
  // number counts the header and the empty lines before it.
  struct Tail {
    const char* line;
    const char* fault;
  } tail[] = {
      {"#C=abc", ": a category code missing."},
      {"#cm", ": a category code missing."},  // three characters: no mark, no code
      {"#c=123", ": length of a code differs from 4."},
      {"#n=After", ": repeated name definition in 9999 category"},  // still in 9999
      {"#c 9996x", ": length of a code differs from 4."},  // the code runs to the line's end
      {"#c=12a4", ": a code contains characters other than digits."},
      {"#cm=0100", ": repeated initialization of 0100 category."},  // its mark is dropped
      {"#n=Again", ": repeated name definition in 0100 category"},
      {"#s=Groups", nullptr},  // 0100 has no short label yet: taken
      {"continued", nullptr},  // and continued
      {"#s=Again", ": repeated short label definition in 0100 category"},
      {"#c=9999", ": repeated initialization of 9999 category."},
      {"#d=Again", ": repeated starting line of the category description in 9999 category"},
      {"#s=Short", nullptr},
      {"#n=", ": an empty name of category."},
      {"lost text", nullptr},  // after a rejected field line: passed over
      {"#s  =", ": an empty short label of category."},
      {"#D", ": an empty description of category."},
      {"#c=9997", ": a category code not in proper ordering of all categories codes."},
      {"stray text", nullptr},  // before any field line: passed over
      {"#n=Late", nullptr},
      {"#d=Late [entry]", nullptr},
  };
  Lines expected;
  Append(expected,
         LineFault(4, ": a name definition requires an initialization of the category before.",
                   "#n=Orphan"));
  Append(expected,
         LineFault(5, ": a short label requires an initialization of the category before.",
                   "#S Orphan"));
  Append(expected,
         LineFault(6, ": a category description requires an initialization of the category before.",
                   "#d = orphan text"));
  for (const Tail& t : tail) {
    lines.push_back(t.line);
    // Right after the push, lines.size() is the one-based number of the line just added.
    if (t.fault) Append(expected, LineFault(static_cast<int>(lines.size()), t.fault, t.line));
  }
  // Any line fault rejects the file. The same entries go to ClassificationErrors and, under the
  // heading, to the sink.
  EXPECT_FALSE(Read(lines));
  EXPECT_EQ(coding::ClassificationErrors, expected);
  EXPECT_EQ(sink.ErrorLines, Page(expected));

  // The late category took its place in code order; the repeated records filled gaps only.
  ASSERT_EQ(coding::Categories.Count(), 374);
  // 9997 sorts before 9998 and 9999, so it takes position 371 and those two move up by one.
  EXPECT_EQ(coding::Categories.Strings(371), "9997");
  EXPECT_EQ(coding::Categories.Objects(371)->Name, "Late");
  // The brackets are dropped from the stored text: "Late [entry]" is stored as "Late entry".
  EXPECT_EQ(coding::Categories.Objects(371)->Description, "Late entry");
  const coding::TKat& group = *coding::Categories.Objects(IndexOf("0100"));
  EXPECT_EQ(group.Name, "Category 0100");
  // The rejected "#cm=0100" neither flags 0100 as missing nor replaces MissingCode.
  EXPECT_FALSE(group.IsMissing);
  EXPECT_EQ(coding::MissingCode, "9998");
  // The continuation line joins the accepted short label after one blank.
  EXPECT_EQ(group.ShortLabel, "Groups continued");
  const coding::TKat& last = *coding::Categories.Objects(IndexOf("9999"));
  EXPECT_EQ(last.Name, "Not applicable");
  EXPECT_EQ(last.ShortLabel, "Short");
  // The repeated description was rejected, so 9999 keeps the first one.
  EXPECT_EQ(last.Description, "Work of kind 9999");
  // Rejected: the full category list is untouched and the display texts keep code only.
  EXPECT_TRUE(window.Calls.empty());
  // 0100 is level 2, hence two leading blanks, and no name follows the code.
  EXPECT_EQ(group.DisplayText, "  0100");
  EXPECT_TRUE(coding::PreSelected.empty());
}

TEST_F(ClassificationRead, MarksNeedFourCharactersAndOnlyTheFirstCounts) {
  auto categories = StandardCategories();
  // Both marks are cleared here, so only the rewritten record lines below mark 9998 and 9999.
  Category(categories, "9998").Mark = 0;
  Category(categories, "9999").Mark = 0;
  Lines lines = ClassificationLines(categories);
  for (std::string& line : lines) {
    if (line == "#c=9998") line = "#CMn 9998";  // M mark; the n is skipped with the blank
    if (line == "#c=9999") line = "#cN9999";
  }
  // On failure the sink's lines are printed to show which line was rejected.
  ASSERT_TRUE(Read(lines)) << ::testing::PrintToString(sink.ErrorLines);
  EXPECT_EQ(coding::MissingCode, "9998");
  EXPECT_EQ(coding::NotApplicableCode, "9999");
  // The N mark sits on 9999 only, so 9998 is not flagged as not applicable.
  EXPECT_FALSE(coding::Categories.Objects(IndexOf("9998"))->IsNotApplicable);
}

TEST_F(ClassificationRead, WidthIsTakenFromTheFirstCodeWhenUnset) {
  // With CodeWidth at 0, the first code line sets the width even though it is rejected: "#c=12x"
  // gives 3. So "#c=0000" then fails on length, and only 120 is stored.
  coding::CodeWidth = 0;
  Lines lines = {"#c=12x", "#n=Bad", "#c=0000", "#c=120"};
  EXPECT_FALSE(Read(lines));
  EXPECT_EQ(coding::CodeWidth, 3);
  Lines expected;
  Append(expected, LineFault(1, ": a code contains characters other than digits.", "#c=12x"));
  Append(expected,
         LineFault(2, ": a name definition requires an initialization of the category before.",
                   "#n=Bad"));
  Append(expected, LineFault(3, ": length of a code differs from 3.", "#c=0000"));
  // Only the first nine lines, three faults of three lines each, are compared; the checks after
  // the end may add more.
  ASSERT_GE(coding::ClassificationErrors.size(), expected.size());
  EXPECT_EQ(Lines(coding::ClassificationErrors.begin(), coding::ClassificationErrors.begin() + 9),
            expected);
  ASSERT_EQ(coding::Categories.Count(), 1);
  EXPECT_TRUE(coding::KeyWordIndex.Find("120"));  // a width of 3 gives the whole code as key
  // With a width of 3, the three-digit prefix and the full code are one key, so the index holds
  // exactly one.
  EXPECT_EQ(coding::KeyWordIndex.Count(), 1);
}

TEST_F(ClassificationRead, ChecksAfterTheEndComeInTheirOrder) {
  auto categories = StandardCategories();
  Category(categories, "0110").Mark = 'm';  // lower than 9998: gives the standard code
  Category(categories, "0111").Mark = 'n';
  Category(categories, "0100").Description = "Group text";
  Category(categories, "0112").Description = "";
  cat_test::RemoveCategory(categories, "4133");
  cat_test::RemoveCategory(categories, "6152");
  // Square-bracket cases: an empty pair, an unclosed [ and a ] before a pair each fault, while a ]
  // after a closed pair or alone does not. For braces, {} alone, an unclosed { and } before a pair
  // fault, while a lone } does not.
  Category(categories, "1112").Description = "[] empty pair";
  Category(categories, "1113").Description = "open [ only";
  Category(categories, "1114").Description = "close ] before [x]";
  Category(categories, "1115").Description = "[ok] and a stray ]";  // no fault
  Category(categories, "1116").Description = "a ] b";               // no fault
  Category(categories, "1117").Description = "{} empty";
  Category(categories, "1118").Description = "open { only";
  Category(categories, "1119").Description = "} close only";  // no fault
  Category(categories, "1122").Description = "}{x}";
  Category(categories, "1121").Description = "[] and {}";
  EXPECT_FALSE(Read(ClassificationLines(categories)));

  // Entries come grouped by check, not by code, in this order: repeated standard marks,
  // description rules, missing basic codes, square brackets, braces. That is why 1121 appears in
  // both bracket groups.
  const Lines entries = {
      "*** Error in category 9998: repeated declaration of standard 'missing data' code",
      "*** Error in category 9999: repeated declaration of standard 'not applicable' code",
      "*** Error in category 0100: a description available for category which is not the lowest "
      "level one",
      "*** Error in category 0112: a description is missing for the lowest level category",
      "*** Definition of a basic QVR-2009 category 4133 is missing",
      "*** Definition of a basic QVR-2009 category 6152 is missing",
      "*** Error in category 1112: square brackets [ ] in category description do not follow the "
      "required patterns",
      "*** Error in category 1113: square brackets [ ] in category description do not follow the "
      "required patterns",
      "*** Error in category 1114: square brackets [ ] in category description do not follow the "
      "required patterns",
      "*** Error in category 1121: square brackets [ ] in category description do not follow the "
      "required patterns",
      "*** Error in category 1117: parentheses { } in category description do not follow the "
      "required patterns",
      "*** Error in category 1118: parentheses { } in category description do not follow the "
      "required patterns",
      "*** Error in category 1121: parentheses { } in category description do not follow the "
      "required patterns",
      "*** Error in category 1122: parentheses { } in category description do not follow the "
      "required patterns",
  };
  Lines expected;
  // Each entry found after the end is preceded only by a lone blank, without the quoted line that
  // line faults carry.
  for (const std::string& e : entries) Append(expected, {" ", e});
  EXPECT_EQ(coding::ClassificationErrors, expected);
  EXPECT_EQ(sink.ErrorLines, Page(expected));

  // The first marked category of each kind is stored, also on rejection.
  EXPECT_EQ(coding::MissingCode, "0110");
  EXPECT_EQ(coding::MissingLabel, "Category 0110");
  EXPECT_EQ(coding::NotApplicableCode, "0111");
  EXPECT_EQ(coding::NotApplicableLabel, "Category 0111");
  // A lone } stays in the stored text, while [ and ] are dropped even when unpaired and the blanks
  // around them stay, so "a ] b" becomes "a  b".
  EXPECT_EQ(coding::Categories.Objects(IndexOf("1119"))->Description, "} close only");
  EXPECT_EQ(coding::Categories.Objects(IndexOf("1115"))->Description, "ok and a stray ");
  EXPECT_EQ(coding::Categories.Objects(IndexOf("1116"))->Description, "a  b");
  // The removed 4133 stays undefined in the scale list.
  EXPECT_FALSE(common::ScaleList.Objects(common::ScaleList.IndexOf("4133"))->Defined);
}

TEST_F(ClassificationRead, NoStandardCategories) {
  // With neither standard code marked, those two file-level entries are the only faults, since
  // every scale code is present.
  auto categories = StandardCategories();
  Category(categories, "9998").Mark = 0;
  Category(categories, "9999").Mark = 0;
  EXPECT_FALSE(Read(ClassificationLines(categories)));
  EXPECT_EQ(coding::ClassificationErrors, (Lines{" ",
                                                 "*** Error in classification file: no category "
                                                 "declared as a standard 'missing data' code",
                                                 " ",
                                                 "*** Error in classification file: no category "
                                                 "declared as a standard 'not applicable' code"}));
}

TEST_F(ClassificationRead, FilesWithoutCategories) {
  // An empty file and a file holding only a header, a lone #C and ## give the same entries: two
  // for the standard codes and one per scale row, 4 + 2 * 371 lines.
  Lines expected = {
      " ",
      "*** Error in classification file: no category declared as a standard 'missing data' code",
      " ",
      "*** Error in classification file: no category declared as a standard 'not applicable' code"};
  for (const auto& row : common::ScaleTable)
    Append(expected, {" ", std::string("*** Definition of a basic QVR-2009 category ") + row[0] +
                               " is missing"});
  for (const Lines& file : {Lines{}, Lines{"Only a header", "", "#C", "##"}}) {
    // The sink keeps the pages of earlier reads, so it is cleared before each file.
    sink.ErrorLines.clear();
    EXPECT_FALSE(Read(file));
    EXPECT_EQ(coding::ClassificationErrors, expected);
    EXPECT_EQ(sink.ErrorLines, Page(expected));
    EXPECT_EQ(expected.size(), 4u + 2 * 371);
  }
}

// A second failed read adds its own heading and entries after the first page, and the later
// successful read adds nothing to the sink.
TEST_F(ClassificationRead, FailedAttemptsStayOnTheErrorPage) {
  auto categories = StandardCategories();
  Category(categories, "0112").Description = "";
  EXPECT_FALSE(Read(ClassificationLines(categories)));
  Lines first = sink.ErrorLines;
  // Giving 0112 the text "[]" removes the missing-description fault but raises a square-bracket
  // fault instead.
  Category(categories, "0112").Description = "[]";
  EXPECT_FALSE(Read(ClassificationLines(categories)));
  Lines page = first;
  Append(page,
         Page({" ",
               "*** Error in category 0112: square brackets [ ] in category description do not "
               "follow the required patterns"}));
  EXPECT_EQ(sink.ErrorLines, page);
  // A later good read succeeds and fills the list.
  EXPECT_TRUE(Read(ClassificationLines(StandardCategories())));
  EXPECT_EQ(sink.ErrorLines, page);
  EXPECT_EQ(window.CategoryLines.size(), 373u);
}

// A rejected read makes no window calls, so the list shown after the earlier good read stays as it
// was.
TEST_F(ClassificationRead, RejectedReadLeavesTheCategoryListAsItWas) {
  ASSERT_TRUE(Read(ClassificationLines(StandardCategories())));
  Lines shown = window.CategoryLines;
  // Clearing the calls here means only those of the second read are checked.
  window.Calls.clear();
  auto categories = StandardCategories();
  cat_test::RemoveCategory(categories, "0111");
  EXPECT_FALSE(Read(ClassificationLines(categories)));
  EXPECT_TRUE(window.Calls.empty());
  EXPECT_EQ(window.CategoryLines, shown);
}

TEST_F(ClassificationRead, UnreadableFileRaisesTheInputOutputError) {
  // A file that cannot be opened throws plat::IOError before anything reaches the sink or the
  // window.
  EXPECT_THROW(coding::ReadClassificationFile(dir.File("absent.clf"), sink, window), plat::IOError);
  EXPECT_TRUE(sink.ErrorLines.empty());
  EXPECT_TRUE(window.Calls.empty());
}

// Each bracketed word gives upper-case keys for each of its beginnings of three or more
// characters, so [baker] gives BAKER, BAKE and BAK, and [co] gives none. A comma inside the
// brackets becomes a blank in the key. Brackets are dropped from the stored text, and text in
// braces is left out of it while its keys stay.
TEST_F(ClassificationRead, KeyWordsAndStoredDescriptions) {
  struct Case {
    const char* description;
    const char* stored;
    std::map<std::string, int> keys;
  } cases[] = {
      {"[cook]s and [baker]",
       "cooks and baker",
       {{"COOK", 1}, {"COO", 1}, {"BAKER", 1}, {"BAKE", 1}, {"BAK", 1}}},
      {"[co] and [x] helper", "co and x helper", {}},
      {"[tool,maker]",
       "tool,maker",
       {{"TOOL MAKER", 1},
        {"TOOL MAKE", 1},
        {"TOOL MAK", 1},
        {"TOOL MA", 1},
        {"TOOL M", 1},
        {"TOOL ", 1},
        {"TOOL", 1},
        {"TOO", 1}}},
      {"x[cook]y", "xcooky", {{"COOK", 1}, {"COO", 1}}},
      {"cook {[baker]} assistant", "cook assistant", {{"BAKER", 1}, {"BAKE", 1}, {"BAK", 1}}},
      {"{[hidden]}", "", {{"HIDDEN", 1}, {"HIDDE", 1}, {"HIDD", 1}, {"HID", 1}}},
      {"[cook] and [cook]", "cook and cook", {{"COOK", 2}, {"COO", 2}}},
      {"[\xbf\xf3\xb3w] keeper",
       "\xbf\xf3\xb3w keeper",
       {{"\xaf\xd3\xa3W", 1}, {"\xaf\xd3\xa3", 1}}},
      {"a  b   c", "a b c", {}},
      {"Bricks (red); walls.", "Bricks (red); walls.", {}},
  };
  // Each case rereads the standard file with only 1112's description changed.
  for (const Case& c : cases) {
    auto categories = StandardCategories();
    Category(categories, "1112").Description = c.description;
    ASSERT_TRUE(Read(ClassificationLines(categories))) << c.description;
    int index = IndexOf("1112");
    EXPECT_EQ(coding::Categories.Objects(index)->Description, c.stored) << c.description;
    std::map<std::string, int> keys = KeysOf(index);
    // 1112 gives the keys 111 and 1112 from its code; both are checked and removed so only keys
    // from the description are compared.
    EXPECT_EQ(keys["111"], 1);
    EXPECT_EQ(keys["1112"], 1);
    keys.erase("111");
    keys.erase("1112");
    EXPECT_EQ(keys, c.keys) << c.description;
  }
}

TEST_F(ClassificationRead, CodePrefixesAreKeys) {
  // A code is a key for itself and for its first three digits. So 123 refers to each standard code
  // beginning with 123, in index order, and 120 refers to 1200, while a two-digit prefix is no
  // key.
  ASSERT_TRUE(Read(ClassificationLines(StandardCategories())));
  auto refs = [](const std::string& key) {
    std::vector<std::string> codes;
    if (auto found = coding::KeyWordIndex.Find(key))
      for (const coding::TIndeks& ref : found->Refs) codes.push_back(coding::Categories.Strings(ref.CategoryIndex));
    return codes;
  };
  EXPECT_EQ(refs("1234"), Lines{"1234"});
  EXPECT_EQ(refs("1200"), Lines{"1200"});
  EXPECT_EQ(refs("120"), Lines{"1200"});
  EXPECT_EQ(refs("123"), (Lines{"1230", "1231", "1232", "1234", "1235", "1236", "1237", "1238"}));
  EXPECT_TRUE(refs("12").empty());
  // Every key is upper case and at least 3 characters, every reference a valid position.
  int keys = 0;
  // Counting the visited keys checks that ForEachKey reaches as many keys as Count reports.
  coding::KeyWordIndex.ForEachKey([&](const coding::TKatKlucz& key) {
    ++keys;
    EXPECT_GE(key.Key.size(), 3u);
    for (const coding::TIndeks& ref : key.Refs) {
      EXPECT_GE(ref.CategoryIndex, 0);
      EXPECT_LT(ref.CategoryIndex, coding::Categories.Count());
    }
  });
  EXPECT_EQ(keys, coding::KeyWordIndex.Count());
}

TEST_F(ClassificationRead, LowestCodeMayBeTheMissingDataCategory) {
  // The missing-data mark moves to the first code, 0000, and the file is still accepted with that
  // code and name stored.
  auto categories = StandardCategories();
  Category(categories, "9998").Mark = 0;
  Category(categories, "0000").Mark = 'm';
  EXPECT_TRUE(Read(ClassificationLines(categories)));
  EXPECT_EQ(coding::MissingCode, "0000");
  EXPECT_EQ(coding::MissingLabel, "Category 0000");
}

TEST_F(ClassificationRead, ContinuationLinesJoinWithOneBlank) {
  auto categories = StandardCategories();
  // Lines after a field line continue it, including empty lines and a line starting with an
  // unknown #x. Each is trimmed, runs of blanks collapse, and the parts join with one blank.
  Lines lines = ClassificationLines(categories);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "#d=Work of kind 0111") {
      lines.insert(lines.begin() + static_cast<long>(i) + 1, {"  second  line ", "", "#x third"});
      break;
    }
  }
  ASSERT_TRUE(Read(lines));
  EXPECT_EQ(coding::Categories.Objects(IndexOf("0111"))->Description,
            "Work of kind 0111 second line #x third");
}

}  // namespace

namespace {

// A key word of 30,000 characters over continuation lines, and brackets nested 4,000 deep.
// Every beginning of such a word is a key; held as copies they took gigabytes.
TEST_F(ClassificationRead, LongBracketedStemsKeepMemoryLinearAndAreFoundAsBefore) {
  // Placeholder descriptions give 1234 and 1235 #d lines that can be found and replaced below.
  auto categories = StandardCategories();
  Category(categories, "1234").Description = "placeholder 1234";
  Category(categories, "1235").Description = "placeholder 1235";
  Lines lines = ClassificationLines(categories);
  // The stem is 401 lines of 75 k's: the first opens the bracket, and the last closes it followed
  // by "owy", which lies outside the key word.
  const std::string chunk(75, 'k');
  Lines stem = {"#d=[" + chunk};
  for (int i = 0; i < 400; ++i) stem.push_back(chunk);
  stem.back() += "]owy";
  // The placeholder line is replaced in place by the stem's lines; later lines in the loop no
  // longer match.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "#d=placeholder 1234") {
      lines.erase(lines.begin() + static_cast<long>(i));
      lines.insert(lines.begin() + static_cast<long>(i), stem.begin(), stem.end());
    }
  }
  for (auto& l : lines)
    if (l == "#d=placeholder 1235") l = "#d=" + std::string(4000, '[') + "x" + std::string(4000, ']');
  ASSERT_TRUE(Read(lines)) << ::testing::PrintToString(sink.ErrorLines);
  const size_t fileSize = dir.Read("qvr.clf").size();
  // TextBytes must stay under twice the size of the written file, a bound linear in the input.
  EXPECT_LT(coding::KeyWordIndex.TextBytes(), 2 * fileSize);

  // 401 parts joined by blanks: 401 * 76 - 1 characters, each beginning from 3 on a key; the
  // nested brackets give 4000 words "[...[X" whose beginnings of 3 or more are the runs of 3 to
  // 3999 "[" and the 3998 words with at least two "[".
  const size_t stemLength = 401 * 76 - 1;
  const size_t codeKeys = 2 * 373;  // two per code but where codes share their first three
  // The stem gives stemLength - 2 beginnings of three or more characters, and the nested brackets
  // give 3997 + 3998 more; the upper bound also allows for the code keys.
  EXPECT_GE(static_cast<size_t>(coding::KeyWordIndex.Count()), stemLength - 2 + 3997 + 3998);
  EXPECT_LE(static_cast<size_t>(coding::KeyWordIndex.Count()), stemLength - 2 + 3997 + 3998 + codeKeys);

  // Runs SearchKeyWords on a fresh window and returns the lines it preselected.
  auto found = [](const std::string& query) {
    cat_test::RecordingCategoryWindow w;
    coding::SearchKeyWords(query, w);
    return w.PreSelectedLines;
  };
  const Lines cat1234 = {"1234 Category 1234"}, cat1235 = {"1235 Category 1235"};
  // Forty k's are a beginning of the long stem, so 1234 is found.
  EXPECT_EQ(found(std::string(40, 'k')), cat1234);
  // The second word holds a blank of the stem and is shortened to the stem's beginning.
  EXPECT_EQ(found("kkk " + chunk + " " + chunk + "z"), cat1234);
  // No key begins with zzz, so nothing is found.
  EXPECT_EQ(found("zzz " + chunk), Lines{});
  // [[[[ is a beginning of the nested words, so 1235 is found, as it is for the 3999 [ followed by
  // x.
  EXPECT_EQ(found("[[[["), cat1235);
  EXPECT_EQ(found(std::string(3999, '[') + "x"), cat1235);
  auto key = coding::KeyWordIndex.Find(std::string(3, '['));
  ASSERT_TRUE(key);
  EXPECT_EQ(key->Refs.size(), 3997u);  // once per word that begins so
}

}  // namespace
