// A real client of the final output: PSPP runs the written command file, which reads the
// written data file, and what PSPP reports must be what the project declares: variables with
// their columns and formats, labels, missing values, recoded not-applicable values and cases.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "coding/CodingProject.h"
#include "coding/FinalOutput.h"
#include "output_Fixtures.h"
#include "output_Pspp.h"
#include "platform/AnsiString.h"
#include "support/TempDir.h"

namespace output_test {
namespace {

using testing_support::TempDir;

// One project's build function together with everything PSPP must report after reading that
// project's output.
struct Expected {
  const char* name;
  std::function<void(const std::string&)> build;
  std::vector<std::string> dataDefinition;  // name, columns, input format
  // name, label (code page text), print format, missing values
  std::vector<std::vector<std::string>> variables;
  std::vector<PsppValueLabel> someValueLabels;  // must all be present, labels in the code page
  // The exact number of value labels; someValueLabels only has to be contained in them.
  size_t valueLabelCount;
  std::vector<std::vector<std::string>> cases;
  // "name N" for every numeric variable: the cases that count as valid once the missing-data
  // values are declared and the not-applicable ones recoded.
  std::vector<std::string> validCounts;
};

// Lets gtest print a parameter by its name instead of by its bytes.
void PrintTo(const Expected& e, std::ostream* os) { *os << e.name; }

// The value labels of the 4-digit categories, as PSPP shows them for one code variable.
std::vector<PsppValueLabel> CategoryLabels(const std::string& var) {
  // PSPP shows the values as numbers, so category 0110 appears as "110".
  return {{var, "110", "Officers"},     {var, "111", "Generals"},
          {var, "1000", "Managers"},    {var, "4133", "Stock clerks"},
          {var, "6152", "Wood treaters"}, {var, "8419", "Driver's \"mate\""},
          {var, "8600", "Lab."},        {var, "9998", "No answer"},
          {var, "9999", "Not applicable"}};
}

std::vector<PsppValueLabel> ScaleLabels(const std::string& var) {
  return {{var, "99.8", "Missing data"}, {var, "99.9", "Not applicable"}};
}

// Concatenates the parts in the order given.
std::vector<PsppValueLabel> Join(std::vector<std::vector<PsppValueLabel>> parts) {
  std::vector<PsppValueLabel> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

std::vector<Expected> Projects() {
  std::vector<Expected> e;
  // The count 9+9+16+2+2 is the nine category labels of each of the two code variables, 16 for
  // OCCG (its 14 groups plus 98 and 99) and two for each scale.
  e.push_back(Expected{
      "example22",
      BuildExample22,
      {"REC_ID 1-6 A6", "OCCQVR 7-10 F4.0", "OCCG 11-12 F2.0", "OCCS1 13-15 F3.1",
       "OCCS3 16-18 F3.1", "FATHQVR 19-22 F4.0"},
      {{"REC_ID", "Respondent number", "A6", ""},
       {"OCCQVR", "Main occupation (QVR-2009)", "F4.0", "9998"},
       {"OCCG", "Main occupation 14 groups", "F2.0", "98"},
       {"OCCS1", "Main occupation prestige", "F4.1", "99.8"},
       {"OCCS3", "Main occupation income", "F4.1", "99.8"},
       {"FATHQVR", "Father's occupation (QVR-2009)", "F4.0", "9998"}},
      Join({CategoryLabels("OCCQVR"), CategoryLabels("FATHQVR"),
            {{"OCCG", "1", "Armed forces"}, {"OCCG", "7", "Clerks"},
             {"OCCG", "14", "Elementary occupations"}, {"OCCG", "98", "Missing data"},
             {"OCCG", "99", "Not applicable"}},
            ScaleLabels("OCCS1"), ScaleLabels("OCCS3")}),
      9 + 9 + 16 + 2 + 2,
      {{"000001", "4133", "7", "30.0", "19.6", "6152"},
       {"000002", ".", ".", ".", ".", "."},  // not applicable: recoded to system-missing
       {"000003", ".", ".", ".", ".", "9998"},  // not coded: blank fields
       {"000004", "9998", "98", "99.8", "99.8", "1000"},
       {"00 005", "110", "1", "89.0", "86.2", "."},
       {"000006", "1000", "98", "85.0", "66.3", "8419"}},
      {"OCCQVR 3", "OCCG 2", "OCCS1 3", "OCCS3 3", "FATHQVR 3"}});

  std::vector<std::string> zawScales;
  for (int d = 1; d <= 6; ++d) zawScales.push_back("ZAWS" + std::to_string(d));
  // The label is compared in the code page, after the test converts PSPP's UTF-8 back. The literal
  // is split into two so that the 'd' does not become part of the \xf3 escape.
  const std::string zaw = "Zaw\xf3" "d g\xb3\xf3wny";
  Expected all{"allscales", BuildAllScales, {}, {}, {}, 0, {}, {}};
  all.dataDefinition = {"REC_ID 1-4 A4", "ZAWQVR 5-8 F4.0", "ZAWG14 9-10 F2.0"};
  all.variables = {{"REC_ID", "Numer ankiety", "A4", ""},
                   {"ZAWQVR", zaw + " (QVR-2009)", "F4.0", "9998"},
                   {"ZAWG14", zaw + " grupy", "F2.0", "98"}};
  for (int d = 1; d <= 6; ++d) {
    // Each scale takes three columns from column 11: d=1 is 11-13 and d=6 is 26-28, so SPOQVR
    // starts at 29.
    int first = 11 + 3 * (d - 1);
    all.dataDefinition.push_back(zawScales[d - 1] + " " + std::to_string(first) + "-" +
                                 std::to_string(first + 2) + " F3.1");
    all.variables.push_back({zawScales[d - 1], zaw + " skala " + std::to_string(d), "F4.1", "99.8"});
  }
  for (const char* row : {"SPOQVR 29-32 F4.0", "SPOG 33-34 F2.0", "SPOISE 35-37 F3.1",
                          "SPOSIO 38-40 F3.1", "FATQVR 41-44 F4.0"})
    all.dataDefinition.push_back(row);
  for (std::vector<std::string> row :
       std::vector<std::vector<std::string>>{{"SPOQVR", "Spouse (QVR-2009)", "F4.0", "9998"},
                                             {"SPOG", "Spouse groups", "F2.0", "98"},
                                             {"SPOISE", "Spouse ISEI", "F4.1", "99.8"},
                                             {"SPOSIO", "Spouse SIOPS", "F4.1", "99.8"},
                                             {"FATQVR", "Father (QVR-2009)", "F4.0", "9998"}})
    all.variables.push_back(row);
  all.someValueLabels = Join({CategoryLabels("ZAWQVR"), CategoryLabels("FATQVR"),
                              {{"ZAWG14", "10", "Farmers \"own account\""},
                               {"ZAWG14", "11", "Rzemie\x9clnicy"},
                               {"SPOG", "11", "Rzemie\x9clnicy"}},
                              ScaleLabels("ZAWS6"), ScaleLabels("SPOSIO")});
  // Three code variables (ZAWQVR, SPOQVR, FATQVR) with nine labels each, two group variables with
  // 16 each and eight scales with two each: 27+32+16 = 75.
  all.valueLabelCount = 3 * 9 + 2 * 16 + 8 * 2;
  all.cases = {
      {"R001", "8419", "14", "58.0", "44.3", "60.0", "70.2", "54.7", "66.1", "111", "1", "87.0",
       "85.5", "8600"},
      {"R002", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."},
      {"R003", "6152", "10", "21.0", "23.8", "16.1", "20.5", "5.1", "3.6", ".", ".", ".", ".",
       "9998"},
      {"R004", "9998", "98", "99.8", "99.8", "99.8", "99.8", "99.8", "99.8", "110", "1", "87.0",
       "85.4", "."}};
  // Of the four cases, R002 is all system-missing and R004 holds the declared missing values,
  // which leaves two. For FATQVR, R003 holds 9998 and R004 ".", which leaves only R001.
  all.validCounts = {"ZAWQVR 2", "ZAWG14 2"};
  for (const std::string& n : zawScales) all.validCounts.push_back(n + " 2");
  for (const char* row : {"SPOQVR 2", "SPOG 2", "SPOISE 2", "SPOSIO 2", "FATQVR 1"})
    all.validCounts.push_back(row);
  e.push_back(all);

  // JOBQVR declares 8 as missing, and B and D are recoded to system-missing, so only case A counts
  // as valid.
  e.push_back(Expected{"onecolumn",
                       BuildOneColumn,
                       {"REC_ID 1-1 A1", "JOBQVR 2-2 F1.0"},  // PSPP shows one column as 1-1
                       {{"REC_ID", "ID", "A1", ""}, {"JOBQVR", "Job (QVR-2009)", "F1.0", "8"}},
                       {{"JOBQVR", "1", "Farmers"},
                        {"JOBQVR", "2", "Fish."},
                        {"JOBQVR", "8", "Missing"},
                        {"JOBQVR", "9", "Inapplicable"}},
                       4,
                       {{"A", "1"}, {"B", "."}, {"C", "8"}, {"D", "."}},
                       {"JOBQVR 1"}});
  return e;
}

// A skip or failed assertion in SetUp keeps each test body from running when pspp cannot be used.
class PsppReads : public testing::TestWithParam<Expected> {
 protected:
  void SetUp() override {
    if (PsppSkipped()) GTEST_SKIP() << "QVR_NO_PSPP is set";
    ASSERT_FALSE(FindPspp().empty()) << "pspp is not installed (set QVR_NO_PSPP to skip)";
  }
};

// Uses whatever project the build function left loaded and expects proj.sps in folder. Every
// variable except the text variable REC_ID is passed to DESCRIPTIVES.
void CheckReport(const Expected& x, const std::string& folder) {
  TestWindow w;
  coding::WriteFinalOutput(w.window);
  std::vector<std::string> numeric;
  for (const auto& v : x.variables)
    if (v[0] != "REC_ID") numeric.push_back(v[0]);
  PsppReport r = RunPspp(folder + "proj.sps", folder, numeric);
  ASSERT_EQ(r.exitCode, 0) << r.log;
  EXPECT_TRUE(r.problems.empty()) << testing::PrintToString(r.problems);

  EXPECT_EQ(r.DataDefinition(), x.dataDefinition);

  std::vector<std::vector<std::string>> vars;
  for (const PsppVariable& v : r.Variables())
    vars.push_back({v.name, plat::FromUtf8(v.label), v.printFormat, v.missing});
  EXPECT_EQ(vars, x.variables);

  std::vector<PsppValueLabel> labels = r.ValueLabels();
  for (auto& l : labels) l.label = plat::FromUtf8(l.label);
  EXPECT_EQ(labels.size(), x.valueLabelCount);
  // Each wanted label must appear somewhere, and the count above checks that there are no extra
  // ones.
  for (const PsppValueLabel& want : x.someValueLabels)
    EXPECT_NE(std::find(labels.begin(), labels.end(), want), labels.end())
        << want.variable << " " << want.value << " " << want.label;

  std::vector<std::vector<std::string>> cases = r.Cases();
  for (auto& row : cases)
    for (auto& cell : row) cell = plat::Trim(cell);  // PSPP pads some system-missing cells
  EXPECT_EQ(cases, x.cases);
  EXPECT_EQ(r.ValidCounts(), x.validCounts);
}

TEST_P(PsppReads, WhatTheProjectDeclares) {
  TempDir dir;
  GetParam().build(dir.Path());
  CheckReport(GetParam(), dir.Path());
}

// The FILE path keeps its apostrophes for PSPP once they are doubled in the command file.
TEST_P(PsppReads, FromAFolderWithApostrophesAndBlanks) {
  TempDir dir;
  // The trailing '/' is needed because RunPspp appends file names to the folder directly.
  const std::string folder = dir.Path() + "O'Hara's data/";
  std::filesystem::create_directory(folder);
  GetParam().build(folder);
  CheckReport(GetParam(), folder);
}

// Names each instance after its project, for example
// Output/PsppReads.WhatTheProjectDeclares/example22.
INSTANTIATE_TEST_SUITE_P(Output, PsppReads, testing::ValuesIn(Projects()),
                         [](const testing::TestParamInfo<Expected>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace
}  // namespace output_test
