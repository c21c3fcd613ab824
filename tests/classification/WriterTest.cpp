#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FakeIndexWindow.h"
#include "classification/ClassificationModel.h"
#include "classification/ClassificationReader.h"
#include "classification/ClassificationWriter.h"
#include "platform/TextFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

using namespace classification;
using classification_testing::FakeIndexWindow;
using testing_support::CrLf;
using testing_support::ScriptedDialogs;
using testing_support::TempDir;
using Lines = std::vector<std::string>;

namespace {

TKatZaw& AddCategory(const std::string& code, const std::string& name,
                     const std::string& shortLabel = "", const std::string& description = "") {
  auto c = std::make_unique<TKatZaw>(code);
  c->Name = name;
  c->ShortLabel = shortLabel;
  c->Description = description;
  TKatZaw& ref = *c;
  Categories.Add(code, std::move(c));
  return ref;
}

std::string Write(const TempDir& dir, const std::string& name = "klas.z08") {
  ScriptedDialogs d;
  d.ExpectBox(plat::MsgAnswer::Ok,
              "A current version of classification has been written into "
              "the file '" +
                  dir.File(name) + "'");
  WriteClassification(dir.File(name), d);
  EXPECT_TRUE(d.Done());
  return dir.Read(name);
}

bool ReadBack(const TempDir& dir, const std::string& name, ScriptedDialogs& d) {
  FakeIndexWindow w;
  BaseName = dir.File("klas");
  Version = 8;
  return ReadClassification(dir.File(name), w, d);
}

// Writes lines as version 7 and reads it.
bool ReadVersion7(const TempDir& dir, const Lines& lines) {
  dir.Write("klas.z07", CrLf(lines));
  FakeIndexWindow w;
  ScriptedDialogs d;
  BaseName = dir.File("klas");
  Version = 7;
  return ReadClassification(dir.File("klas.z07"), w, d);
}

}  // namespace

TEST(WriteClassification, RecordsInTheWrittenForm) {
  CreateClassificationLists();
  HeaderLines = {"A", "B", ""};
  AddCategory("1230", "Group");
  TKatZaw& c = AddCategory("1231", "Cook", "cook", "kucharz [kuchar]ka");
  c.IsMissing = true;
  AddCategory("1232", "Same", "Same", "x").IsNotApplicable = true;
  TempDir dir;
  EXPECT_EQ(Write(dir), CrLf({"A", "B",
                              "",  "#c=1230",
                              "",  "#n=Group",
                              "",  "#cm=1231",
                              "",  "#n=Cook",
                              "",  "#s=cook",
                              "",  "#d=kucharz [kuchar]ka",
                              "",  "#cn=1232",
                              "",  "#n=Same",
                              "",  "#d=x"}));
}

TEST(WriteClassification, HeaderAndEmptyName) {
  CreateClassificationLists();
  AddCategory("1231", "", "label", "opis");
  TempDir dir;
  // No header: the file begins with the empty line of the first record. An empty name gets no
  // name line, which a later read would reject as a field without a value.
  EXPECT_EQ(Write(dir), CrLf({"", "#c=1231", "", "", "#s=label", "", "#d=opis"}));
  HeaderLines = {"only"};
  EXPECT_EQ(Write(dir).substr(0, 8), "only\r\n\r\n");
}

TEST(WriteClassification, RoundTripKeepsEveryRecord) {
  // A clean file with long descriptions that the writer must break into lines, some with
  // words that look like tags of the file.
  Lines lines = classification_testing::ValidClassification();
  std::string longText;
  for (int i = 0; i < 60; ++i)
    longText += (i % 7 == 3 ? "#Cena" : (i % 5 == 0 ? "#d" : "slowo")) + std::to_string(i) +
                (i % 3 ? " " : " [klucz]owy ");
  longText.pop_back();
  for (auto& l : lines)
    if (l == "#d=opis 4133") l = "#d=" + longText;
  for (auto& l : lines)
    if (l == "#n=Category 6152") l = "#n=" + longText;
  TempDir dir;
  ASSERT_TRUE(ReadVersion7(dir, lines));
  Categories.Objects(Categories.IndexOf("1000"))->ShortLabel = "Grupa 1000";
  // Without a name the record has no name line, and the file still reads back.
  Categories.Objects(Categories.IndexOf("9991"))->Name.clear();
  struct Rec {
    std::string code, name, shortLabel, description;
    bool m, n;
    bool operator==(const Rec&) const = default;
  };
  auto snapshot = [] {
    std::vector<Rec> v;
    for (const auto& e : Categories) {
      const TKatZaw& c = *e.object;
      v.push_back({c.Code, c.Name, c.ShortLabel, c.Description, c.IsMissing, c.IsNotApplicable});
    }
    return v;
  };
  std::vector<Rec> before = snapshot();
  Lines header = HeaderLines;
  std::string first = Write(dir);
  ScriptedDialogs d2;
  ASSERT_TRUE(ReadBack(dir, "klas.z08", d2))
      << (ClassificationErrors.empty() ? "" : ClassificationErrors[1]);
  EXPECT_EQ(HeaderLines, header);
  EXPECT_TRUE(snapshot() == before);
  EXPECT_EQ(Categories.Objects(Categories.IndexOf("4133"))->Description, longText);
  EXPECT_EQ(Write(dir, "klas.z09"), first);
  for (const auto& line : plat::ReadAllLines(dir.File("klas.z08"))) EXPECT_LE(line.size(), 81u);
}

// A value that a field line cannot start is read without what it cannot start with, so that
// the file written from it reads back the same: "#n=" followed by "=x" would read back as x,
// and a name of "=" alone as an empty name line, which a read refuses.
TEST(WriteClassification, ValuesReadWithALeadingEqualsSignReadBackTheSame) {
  Lines lines = classification_testing::ValidClassification();
  auto replace = [&lines](const std::string& from, const std::string& to) {
    for (auto& l : lines)
      if (l == from) l = to;
  };
  replace("#n=Category 1000", "#n=\t=Managers");
  replace("#n=Category 1100", "#n=\t=");
  replace("#n=Category 1110", "#n=\x01 = =Legislators");
  replace("#d=opis 4133", "#d=\t= =[magazynier] skladu");
  TempDir dir;
  ASSERT_TRUE(ReadVersion7(dir, lines));
  auto fields = [] {
    std::vector<std::string> v;
    for (const char* code : {"1000", "1100", "1110", "4133"}) {
      const TKatZaw& c = *Categories.Objects(Categories.IndexOf(code));
      v.push_back(c.Name + "|" + c.Description);
    }
    return v;
  };
  const std::vector<std::string> read = {"Managers|", "|", "Legislators|", "Category 4133|[magazynier] skladu"};
  EXPECT_EQ(fields(), read);
  Write(dir);
  ScriptedDialogs d2;
  ASSERT_TRUE(ReadBack(dir, "klas.z08", d2)) << (ClassificationErrors.empty() ? "" : ClassificationErrors[1]);
  EXPECT_EQ(fields(), read);
}

TEST(WriteClassification, HeaderGainsOneEmptyLineOnceAndShortLabelRules) {
  CreateClassificationLists();
  HeaderLines = {"H"};
  AddCategory("1231", "Cook", "cook", "a");    // differs only in case: written
  AddCategory("1232", "Baker", "Baker", "b");  // equal to the name: left out
  TempDir dir;
  std::string once = Write(dir);
  EXPECT_NE(once.find("#s=cook"), std::string::npos);
  EXPECT_EQ(once.find("#s=Baker"), std::string::npos);
  // Reading the file is not possible without the scale categories, so the header rule is
  // checked on the lines themselves: the header "H" is followed by the record's empty line.
  Lines written = plat::ReadAllLines(dir.File("klas.z08"));
  EXPECT_EQ(Lines(written.begin(), written.begin() + 3), (Lines{"H", "", "#c=1231"}));
  HeaderLines = {"H", ""};
  EXPECT_EQ(Write(dir), once);
}

TEST(WriteClassification, FailedWriteShowsNoMessageAndKeepsTheEarlierFile) {
  CreateClassificationLists();
  AddCategory("1231", "Cook", "", "a");
  TempDir dir;
  ScriptedDialogs d;  // any box fails the test
  EXPECT_THROW(WriteClassification(dir.File("missing folder/klas.z08"), d), plat::IOError);
  // A folder in the way of the new file: the rename fails, and what stood there stays.
  std::filesystem::create_directory(dir.File("klas.z08"));
  dir.Write("klas.z08/keep", "earlier");
  EXPECT_THROW(WriteClassification(dir.File("klas.z08"), d), plat::IOError);
  EXPECT_EQ(dir.Read("klas.z08/keep"), "earlier");
  EXPECT_TRUE(d.Boxes().empty());
}
