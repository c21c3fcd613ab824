// A small coding project on disk (parameters, classification and survey data in one folder)
// and its opening through the session, with the session state reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeCoderWindow.h"
#include "platform/Clock.h"
#include "support/TempDir.h"

namespace coder_test {

// Columns: 1-4 ID; first variable: filter 5, title 6-15, branch 16-20; second variable:
// filter 21, title 22-31. A blank filter makes the answer not applicable.
std::string Record(const std::string& id, bool first, const std::string& title1, const std::string& branch1,
                   bool second, const std::string& title2);

// 0001 both applicable; 0002 none; 0003 the second only; 0004 both; 0005 the first only.
std::vector<std::string> DefaultRecords();

// Categories of the built-in scale table with 9998 (missing data) and 9999 (not applicable);
// 1112 "[cook] in a restaurant", 1113 "head [chef] and [cook]" and 2122 "[baker] of bread"
// carry key words.
std::vector<std::string> ClassificationFile();

class CoderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes PROJ.zpa, qvr.clf and DATA.dat (records), and a working file when codes are given
  // (one line per record, as stored).
  void WriteProject(const std::vector<std::string>& records = DefaultRecords(),
                    const std::vector<std::string>& workingLines = {});
  // The next file dialogs of target (ui when null) choose these names of the project folder
  // (a name starting with "/" as it stands; "" cancels).
  void Choose(const std::vector<std::string>& names, Ui* target = nullptr);
  // Open project with the three files of the folder; true when the project is open.
  bool Open();
  // The clock that plat::Now reads, in days (set by the fixture to 5 November 2009, 14:32).
  static plat::TDateTime& Time();
  static plat::TDateTime Minutes(double m) { return m / 1440.0; }

  testing_support::TempDir dir;
  Ui ui;
};

// The current case as "respondent/variable".
std::string Current();

}  // namespace coder_test
