/*
 * Sets up a coding project on disk for the data tests. StartSession must run first: it clears the
 * global respondents and categories and points ProjectDir at the temporary folder with ProjectName
 * PROJ. ReadParameters and WriteData then write their files there with CR LF line ends, under the
 * names the readers look for.
 */
#include "data_TestProject.h"

#include <gtest/gtest.h>

#include <memory>

#include "coding/Categories.h"
#include "coding/CodingProject.h"
#include "coding/DataFiles.h"

namespace data_test {

using namespace coding;

void RecordingChooser::ShowRespondents(const std::vector<int32_t>& listed) {
  ++calls;
  entries.clear();
  // Each listed value indexes Respondents; the entry pairs that respondent's Id with the index.
  for (int32_t i : listed) entries.emplace_back(std::string(Respondents[static_cast<size_t>(i)].Id), i);
}

void StartSession(const testing_support::TempDir& dir) {
  ResetSessionState();
  Respondents.Clear();
  Categories.Clear();
  ProjectDir = dir.Path();
  ProjectName = "PROJ";
}

bool ReadParameters(const testing_support::TempDir& dir, const std::vector<std::string>& lines,
                    TestWindow& w) {
  dir.Write("PROJ.zpa", testing_support::CrLf(lines));
  return ReadCodingParameters(w.window);
}

void LoadSmallClassification() {
  Categories.Clear();
  auto add = [](const char* code, const char* name) {
    auto k = std::make_unique<TKat>(code);
    k->Name = name;
    Categories.Add(code, std::move(k));
  };
  add("1000", "Managers");
  add("1234", "Cooks");
  add("9998", "Missing data");
  add("9999", "Not applicable");
  MissingCode = "9998";
  MissingLabel = "Missing data";
  NotApplicableCode = "9999";
  NotApplicableLabel = "Not applicable";
}

void WriteData(const testing_support::TempDir& dir, const std::vector<std::string>& records) {
  dir.Write("DATA.dat", testing_support::CrLf(records));
  DataFileName = "DATA";
  DataFileExt = ".dat";
}

}  // namespace data_test
