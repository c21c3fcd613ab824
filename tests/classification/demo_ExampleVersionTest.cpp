// The demo version file in examples/indexer: the same classification as the coder's demo,
// read without an error, in the written form, its key words in the word index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeIndexWindow.h"
#include "classification/ClassificationModel.h"
#include "classification/ClassificationReader.h"
#include "classification/ClassificationWriter.h"
#include "classification/WordIndex.h"
#include "platform/TextFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

using namespace classification;

namespace {

const std::string Examples = std::string(QVR_SOURCE_DIR) + "/examples/";

}  // namespace

TEST(DemoVersion, IsTheCodersDemoClassification) {
  EXPECT_EQ(plat::ReadFileBytes(Examples + "indexer/demo.z01"),
            plat::ReadFileBytes(Examples + "coder/demo.clf"));
}

TEST(DemoVersion, ReadsCleanlyInTheWrittenFormWithItsKeyWordsIndexed) {
  testing_support::TempDir dir;
  const std::string bytes = plat::ReadFileBytes(Examples + "indexer/demo.z01");
  dir.Write("demo.z01", bytes);
  classification_testing::FakeIndexWindow w;
  testing_support::ScriptedDialogs d;
  BaseName = dir.File("demo");
  Version = 1;
  ASSERT_TRUE(ReadClassification(dir.File("demo.z01"), w, d));
  EXPECT_TRUE(ClassificationErrors.empty());
  EXPECT_TRUE(w.errorPage.empty());
  EXPECT_TRUE(d.Boxes().empty());
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"demo.z01"});  // no error listing
  EXPECT_EQ(Categories.Count(), 373);
  EXPECT_EQ(MissingCode, "9998");
  EXPECT_EQ(NotApplicableCode, "9999");

  RebuildWordIndex(w);
  struct Case {
    std::string word;
    std::vector<std::string> codes;
  };
  const Case cases[] = {
      {"cook", {"5271"}},
      {"chef", {"5271"}},  // hidden in braces
      {"kucharz", {"5271"}},
      {"driver", {"8112", "8113", "8114"}},
      {"kierowc", {"8112", "8113"}},
      {"\x9Clusarz", {"5251"}},  // lower-cased by the code page's rules
      {"ksi\xEAgow", {"2133"}},
      {"teacher", {"2121", "2122"}},
  };
  for (const Case& c : cases) {
    const int at = WordIndex.IndexOf(common::TWordKey{c.word, true});
    ASSERT_GE(at, 0) << c.word;
    const RefList& refs = WordIndex.Objects(at)->Refs;
    std::vector<std::string> codes;
    for (int i = 0; i < refs.Count(); ++i) codes.push_back(refs.Strings(i));
    EXPECT_EQ(codes, c.codes) << c.word;
  }

  // Saving it unchanged writes the same bytes: the demo is in the form the system writes.
  d.ExpectBox(plat::MsgAnswer::Ok);
  WriteClassification(dir.File("demo.z02"), d);
  EXPECT_EQ(dir.Read("demo.z02"), bytes);
}
