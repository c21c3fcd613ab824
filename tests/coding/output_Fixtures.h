// Coding projects held in memory, as the three readers leave them, for the final output
// tests: the respondents with their assigned codes, the occupation variables, the categories
// and the session state.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "coding/MessageSinks.h"
#include "coding/CodingProject.h"
#include "coding/CodingWindow.h"
#include "support/ScriptedDialogs.h"

namespace output_test {

// The session state emptied, the scale list built, the standard codes 9998 (missing data) and
// 9999 (not applicable) and a few categories of the built-in scale table.
void StartProject(const std::string& dir);

// Appends a category to Categories.
void AddCategory(const std::string& code, const std::string& name,
                 const std::string& shortLabel = std::string());
// Appends an occupation variable; its scales are given as {d, suffix, label}.
struct Scale {
  int d;
  std::string suffix, label;
};
coding::TDokumZaw& AddVariable(const std::string& mnemo, const std::string& name,
                               const std::string& groupSuffix = std::string(),
                               const std::string& groupName = std::string(),
                               std::vector<Scale> scales = {});
// AllGroup14Labels from 14 texts plus the default 98 and 99.
void SetGroupLabels(const std::vector<std::string>& texts);
// A respondent with one answer per variable: "" = applicable and not coded, NotApplicableCode
// = not applicable, any other code = coded.
void AddRespondent(const std::string& id, std::initializer_list<std::string> codes);

// The projects of the golden files in tests/fixtures/output/<name>.asc and .sps, in the
// folder dir, data file base name "proj".
void BuildExample22(const std::string& dir);  // the 22-column example
void BuildAllScales(const std::string& dir);  // 14-group variables and all six scales
void BuildOneColumn(const std::string& dir);  // one-column ID and codes, no group or scale

// A golden file's bytes; in a command file "@DIR@" stands for the project folder.
std::string Golden(const std::string& name);
std::string GoldenCommandFile(const std::string& name, const std::string& dir);

// A coding window whose report page and error page are recorded.
struct TestWindow {
  coding::RecordingMessageSink sink;
  testing_support::ScriptedDialogs dialogs;
  struct NoChooser : coding::RespondentChooser {
    void ShowRespondents(const std::vector<int32_t>&) override {}
  } chooser;
  coding::CodingWindow window{sink, dialogs, chooser};
};

}  // namespace output_test
