// A coding project on disk for the tests of the parameters reader and the survey data: a
// temporary project folder, a recording window, and the classification state the data reader
// needs (a few categories with the standard codes 9998 and 9999).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "coding/MessageSinks.h"
#include "coding/CodingWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace data_test {

// The entries shown (each respondent's Id and index) and how many times the list was given.
struct RecordingChooser : coding::RespondentChooser {
  std::vector<std::pair<std::string, int32_t>> entries;
  int calls = 0;
  void ShowRespondents(const std::vector<int32_t>& listed) override;
};

struct TestWindow {
  coding::RecordingMessageSink sink;
  testing_support::ScriptedDialogs dialogs;
  RecordingChooser chooser;
  coding::CodingWindow window{sink, dialogs, chooser};
};

// The session state at its start, ProjectDir the folder, ProjectName "PROJ".
void StartSession(const testing_support::TempDir& dir);

// Writes PROJ.zpa (CR LF lines) and reads it; the reader's result.
bool ReadParameters(const testing_support::TempDir& dir, const std::vector<std::string>& lines,
                    TestWindow& w);

// Categories 1000 "Managers", 1234 "Cooks", 9998 "Missing data" (M) and 9999
// "Not applicable" (N), with the four standard codes and labels set as a read would.
void LoadSmallClassification();

// The survey data file DATA.dat and the names that step 3 of Open project sets.
void WriteData(const testing_support::TempDir& dir, const std::vector<std::string>& records);

}  // namespace data_test
