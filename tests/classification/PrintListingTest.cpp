/*
 * Checks three outputs built from the global category list: CleanDescription turning a description
 * into print text, WritePrintListing writing a tab-separated listing file, and
 * ShowStructureStatistics filling the window's error page with an outline and a table of counts
 * per level. Each test first rebuilds the shared lists with LoadCategories or
 * CreateClassificationLists, since the lists and HeaderLines are globals. ScriptedDialogs holds
 * the boxes a call must show, FakeIndexWindow records page lines and window calls, and TempDir
 * supplies the folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeIndexWindow.h"
#include "classification/ClassificationModel.h"
#include "classification/PrintListing.h"
#include "platform/TextFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

using namespace classification;
using classification_testing::FakeIndexWindow;
using classification_testing::LoadCategories;
using testing_support::CrLf;
using testing_support::ScriptedDialogs;
using testing_support::TempDir;
using Lines = std::vector<std::string>;

// Each piece between semicolons gets a capital first letter, brackets are dropped from words, a
// braced part is removed and one full stop ends the text, so "stolarz [stol]arz {[tapicer]}" gives
// "Stolarz stolarz.".
TEST(CleanDescription, MarksCapitalsAndTheFullStop) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"a; b; c", "A;B;C."},
      {"stolarz [stol]arz {[tapicer]}", "Stolarz stolarz."},
      {"koniec;", "Koniec."},
      {"koniec ;  ", "Koniec."},
      {"\xBFuk", "\xAFuk."},  // national letters by the code page: ż to Ż
      {"{[ukryty]}", "."},
      {"a {x {y} z} b", "A z} b."},  // only up to the first "}"
      {"a  b   c", "A b c."},
      {"x;;y", "X;;Y."},
      {"a ; b", "A ;B."},
      {"", "."},
      // Braces without a partner: the text stays as written.
      {"a {b", "A {b."},
      {"a } b {c} d", "A } b d."},
      {"} {x", "} {x."},
  };
  for (const auto& tc : cases) EXPECT_EQ(CleanDescription(tc.in), tc.out) << tc.in;
}

TEST(WritePrintListing, HeaderCodesAndDescriptionLines) {
  // In the expected text, 1200 starts at column 0 and the other codes one tab in, each record is
  // followed by a two-tab line, and 1230's description becomes one line per piece. The description
  // of 1250 cleans to a bare ".", so it still gets a line, while the empty ones of 1200 and 1240
  // get none; only the first header line is written.
  LoadCategories({{"1200", ""}, {"1230", "a; b; c"}, {"1240", ""}, {"1250", "{[x]}"}});
  HeaderLines = {"Nag\xB3\xF3wek", ""};
  TempDir dir;
  ScriptedDialogs d;
  d.ExpectBox(plat::MsgAnswer::Ok,
              "Wypisano klasyfikacj\xEA do druku na plik 'Qvr2009_do_druku.tab'");
  WritePrintListing(d, dir.Path());
  EXPECT_TRUE(d.Done());
  EXPECT_EQ(
      dir.Read("Qvr2009_do_druku.tab"),
      CrLf({"Nag\xB3\xF3wek", "1200\t\tN1200", "\t\t", "\t1230\tN1230", "\t\t", "\t\tA;", "\t\tB;",
            "\t\tC.", "\t\t", "\t1240\tN1240", "\t\t", "\t1250\tN1250", "\t\t", "\t\t.", "\t\t"}));
}

// The path ends in a folder that does not exist, so the write throws before the success box could
// be shown.
TEST(WritePrintListing, FailureShowsNoMessage) {
  LoadCategories({{"1231", "a"}});
  TempDir dir;
  ScriptedDialogs d;
  EXPECT_THROW(WritePrintListing(d, dir.File("no folder/")), plat::IOError);
  EXPECT_TRUE(d.Boxes().empty());
}

// 1110 has 1111 and 1112 below it, giving (2); 2111 has no 2110 above it, and its (1) lands on the
// 2100 line. In the table, level 2 holds 1100, 1200 and 2100, and only 1200 has nothing below it,
// giving 3 and 1.
TEST(ShowStructureStatistics, OutlineAndTable) {
  LoadCategories({{"1000", ""},
                  {"1100", ""},
                  {"1110", ""},
                  {"1111", "a"},
                  {"1112", "b"},
                  {"1120", "c"},
                  {"1200", "d"},
                  {"2000", ""},
                  {"2100", ""},
                  {"2111", "e"}});
  FakeIndexWindow w;
  ShowStructureStatistics(w);
  EXPECT_EQ(
      w.errorPage,
      (Lines{"Struktura klasyfikacji: podzia\xB3 kategorii 3 poziomu na liczb\xEA 4 poziomu",
             "1000", "   1100", "      1110\t(2)", "      1120\t(0)", "   1200", "2000",
             "   2100\t(1)", " ", "Liczba kategorii na poziomach klasyfikacji x ostatnia odnoga",
             " ", "poziom \trazem \tostatnia \tnie ",
             "og\xF3\xB3"
             "em \t10 \t5 \t5 ",
             "poziom 1 \t2 \t0 \t2 ", "poziom 2 \t3 \t1 \t2 ", "poziom 3 \t2 \t1 \t1 ",
             "poziom 4 \t3 \t3 \t0 "}));
  EXPECT_EQ(w.calls, Lines{"ShowTab TabSheet3"});
}

TEST(ShowStructureStatistics, NoCategories) {
  CreateClassificationLists();
  FakeIndexWindow w;
  ShowStructureStatistics(w);
  const std::string heading =
      "Struktura klasyfikacji: podzia\xB3 kategorii 3 poziomu na liczb\xEA 4 poziomu";
  Lines expected = {heading,
                    heading + "\t(0)",
                    " ",
                    "Liczba kategorii na poziomach klasyfikacji x ostatnia odnoga",
                    " ",
                    "poziom \trazem \tostatnia \tnie ",
                    "og\xF3\xB3"
                    "em \t0 \t0 \t0 "};
  // A row is written for each of the four levels even when every count is zero.
  for (int i = 1; i <= 4; ++i) expected.push_back("poziom " + std::to_string(i) + " \t0 \t0 \t0 ");
  EXPECT_EQ(w.errorPage, expected);
}
