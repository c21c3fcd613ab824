// Runs PSPP on a written SPSS command file and gathers what it reports: the data definition,
// the dictionary (labels, formats, missing values), the value labels and the cases.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace output_test {

struct PsppTable {
  std::string title;
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

struct PsppVariable {
  std::string name;
  std::string label;
  std::string printFormat;
  std::string missing;
};

struct PsppValueLabel {
  std::string variable;
  std::string value;
  std::string label;
  bool operator==(const PsppValueLabel&) const = default;
};

struct PsppReport {
  int exitCode = -1;
  std::string log;                    // what PSPP printed on its own outputs
  std::vector<std::string> problems;  // its error and warning lines
  std::vector<PsppTable> tables;

  // Rows "name columns format" of the data definition, as PSPP read it.
  std::vector<std::string> DataDefinition() const;
  std::vector<PsppVariable> Variables() const;
  std::vector<PsppValueLabel> ValueLabels() const;
  // One row per case, the values as LIST shows them ("." for system-missing).
  std::vector<std::vector<std::string>> Cases() const;
  // Rows "name N" of DESCRIPTIVES: how many cases hold a valid value, so neither a missing
  // value nor system-missing.
  std::vector<std::string> ValidCounts() const;
  const PsppTable* Find(const std::string& titlePrefix) const;
};

// True when the PSPP check should be skipped (QVR_NO_PSPP is set).
bool PsppSkipped();
// The pspp program on the search path, or empty.
std::string FindPspp();

// Runs pspp on spsPath (read as Windows-1250) in workDir, followed by commands that display
// the dictionary, list the cases and, when numeric names some variables, describe them; the
// outputs are kept in workDir.
PsppReport RunPspp(const std::string& spsPath, const std::string& workDir,
                   const std::vector<std::string>& numeric = {});

// CSV rows as PSPP writes them (quoted fields with doubled quotes).
std::vector<std::vector<std::string>> ParseCsv(const std::string& text);

}  // namespace output_test
