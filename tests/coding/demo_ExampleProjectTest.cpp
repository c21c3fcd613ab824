// The demo project in examples/coder: it opens through the engine's three readers without an
// error, holds what it promises, and its answers' words find their categories.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cat_RecordingCategoryWindow.h"
#include "coding/Categories.h"
#include "coding/ClassificationReader.h"
#include "coding/CodingProject.h"
#include "coding/DataFiles.h"
#include "data_TestProject.h"
#include "platform/AnsiString.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

namespace {

using namespace coding;

const std::string Demo = std::string(QVR_SOURCE_DIR) + "/examples/coder/";

class DemoProject : public ::testing::Test {
 protected:
  // Opened from a copy, so that a working file left by running the demo counts for nothing
  // and the test writes nothing into the source tree.
  void SetUp() override {
    for (const char* name : {"demo.zpa", "demo.clf", "demo.dat"})
      dir.Write(name, plat::ReadFileBytes(Demo + name));
    data_test::StartSession(dir);
    ProjectName = "demo";
    ASSERT_TRUE(ReadCodingParameters(w.window));
    ASSERT_TRUE(ReadClassificationFile(dir.File("demo.clf"), w.sink, categories));
    DataFileName = "demo";
    DataFileExt = ".dat";
    ASSERT_TRUE(ReadInputData(w.window));
  }

  std::set<std::string> Found(const std::string& query) {
    PreSelected.clear();  // a query that leads to no key changes nothing
    SearchKeyWords(query, categories);
    std::set<std::string> codes;
    for (const TIndeks& ref : PreSelected) codes.insert(Categories.Objects(ref.CategoryIndex)->Code);
    return codes;
  }

  testing_support::TempDir dir;
  data_test::TestWindow w;
  cat_test::RecordingCategoryWindow categories;
};

TEST_F(DemoProject, OpensWithoutErrorsAndHoldsWhatItPromises) {
  EXPECT_TRUE(w.sink.ErrorLines.empty());
  EXPECT_TRUE(w.dialogs.Boxes().empty());

  // Parameters: the ID, three variables, scales and the 14 groups with the two standard ones.
  EXPECT_EQ(RespIdStart, 1);
  EXPECT_EQ(RespIdWidth, 5);
  ASSERT_EQ(Variables.size(), 3u);
  EXPECT_EQ(Variables[0]->Mnemo, "OCC1");
  EXPECT_EQ(Variables[0]->FieldText[4], "Employment status");
  EXPECT_EQ(Variables[0]->FieldAnswers[4].Count(), 3);
  EXPECT_EQ(Variables[1]->FilterLow, "");
  EXPECT_EQ(Variables[2]->FilterLow, "1");
  EXPECT_EQ(Variables[2]->Name, "Father\x92s job at age 14");
  EXPECT_TRUE(ScalesDeclared);
  EXPECT_TRUE(Group14Declared);
  EXPECT_EQ(AllGroup14Labels.Count(), 16);

  // Classification: every code of the scale table and the two standard categories.
  EXPECT_EQ(Categories.Count(), 373);
  EXPECT_EQ(categories.CategoryLines.size(), 373u);
  EXPECT_EQ(MissingCode, "9998");
  EXPECT_EQ(NotApplicableCode, "9999");

  // Survey data: 40 records; one has nothing to code, so the chooser lists 39.
  EXPECT_EQ(Respondents.Count(), 40);
  int32_t respondents = 0, applicable = 0, notCoded = 0;
  CountCases(respondents, applicable, notCoded);
  EXPECT_EQ(respondents, 39);
  EXPECT_EQ(applicable, 36 + 15 + 36);
  EXPECT_EQ(notCoded, applicable);
  EXPECT_EQ(w.chooser.entries.size(), 39u);
  EXPECT_FALSE(Respondents[33].HasApplicable);
  // Not working now: the current job is not applicable; the labels and national letters read.
  EXPECT_FALSE(Respondents[3].Occupations[0].Applicable);
  EXPECT_EQ(plat::TrimRight(Respondents[6].FieldValue(0, 1)), "Kucharz");
  EXPECT_EQ(Respondents[6].FieldValue(0, 4), "Employee");
  EXPECT_EQ(plat::TrimRight(Respondents[7].FieldValue(0, 1)), "\x8Clusarz");
}

TEST_F(DemoProject, TheAnswersWordsFindTheirCategories) {
  struct Case {
    std::string query;
    std::set<std::string> codes;
  };
  const Case cases[] = {
      {"cook", {"5271"}},
      {"chef", {"5271"}},  // a hidden key word
      {"Kucharz", {"5271"}},
      {"driver", {"8112", "8113", "8114"}},
      {"truck driver", {"8112"}},
      {"kierowca", {"8112", "8113"}},  // the stem marked in kierowca
      {"\x9Clusarz", {"5251"}},
      {"KSI\xCAGOWA", {"2133"}},
      {"Piel\xEAgniarka", {"2321"}},
      {"teacher", {"2121", "2122"}},
      {"primary teacher", {"2122"}},
      {"machine operator", {"8411"}},
      {"police", {"3211"}},
      {"hairdresser", {"5281"}},
      {"5271", {"5271"}},  // a code is a key too
      {"811", {"8110", "8112", "8113", "8114", "8116", "8118"}},  // and so are its first three digits
      {"astronaut", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Found(c.query), c.codes) << c.query;
}

}  // namespace
