/*
 * Builds a small coding project on disk and opens it through the session. Record lays out
 * fixed-width data lines whose columns match the ranges written into PROJ.zpa, and
 * ClassificationFile adds key words to three categories. SetUp resets the engine state and pins
 * the clock to a fixed moment held in Time(); TearDown restores the clock and clears session state
 * and respondents. Open queues answers for the file dialogs with Choose and then clicks the menu,
 * so the files WriteProject put in the folder are the ones loaded.
 */
#include "CoderProject.h"

#include "EngineState.h"

#include "coding/AnswersToCode.h"
#include "coding/Categories.h"
#include "coding/CodingProject.h"
#include "coding/DataFiles.h"
#include "coding/ListedRespondents.h"
#include "coding/cat_ClassificationFixture.h"
#include "platform/Clock.h"

namespace coder_test {

namespace {

// Appends width spaces and then cuts to width, so short text is space-filled and long text is
// truncated: Pad("COOK", 10) is "COOK" plus six spaces, and Pad("HOTELS", 5) is "HOTEL".
std::string Pad(const std::string& s, size_t width) { return (s + std::string(width, ' ')).substr(0, width); }

}  // namespace

std::string Record(const std::string& id, bool first, const std::string& title1, const std::string& branch1,
                   bool second, const std::string& title2) {
  // The widths 4+1+10+5+1+10 give 31 columns, matching the ranges in PROJ.zpa: ID 1-4, filter 5,
  // title 6-15, branch 16-20, filter 21, title 22-31.
  return Pad(id, 4) + (first ? "x" : " ") + Pad(title1, 10) + Pad(branch1, 5) + (second ? "x" : " ") +
         Pad(title2, 10);
}

std::vector<std::string> DefaultRecords() {
  return {Record("0001", true, "COOK", "HOTEL", true, "BAKER"), Record("0002", false, "", "", false, ""),
          Record("0003", false, "", "", true, "TAILOR"), Record("0004", true, "CHEF", "", true, "WAITER"),
          Record("0005", true, "DRIVER", "TAXI", false, "")};
}

std::vector<std::string> ClassificationFile() {
  auto categories = cat_test::StandardCategories();
  cat_test::Category(categories, "1112").Description = "[cook] in a restaurant";
  cat_test::Category(categories, "1113").Description = "head [chef] and [cook]";
  cat_test::Category(categories, "2122").Description = "[baker] of bread";
  return cat_test::ClassificationLines(categories);
}

plat::TDateTime& CoderTest::Time() {
  // This is a function-local static so that the capture-less clock lambda can read the value that
  // SetUp sets and that tests later advance.
  static plat::TDateTime t = 0;
  return t;
}

void CoderTest::SetUp() {
  ResetEngineState();
  Time() = plat::EncodeDateTime({2009, 11, 5, 14, 32, 0, 0});
  // The lambda reads Time() on every call, so a test that adds to Time() moves the session's
  // clock.
  plat::SetClock([] { return Time(); });
}

void CoderTest::TearDown() {
  plat::SetClock({});
  coding::ResetSessionState();
  coding::Respondents.Clear();
}

void CoderTest::WriteProject(const std::vector<std::string>& records, const std::vector<std::string>& workingLines) {
  // These column ranges must stay in step with Record's layout, or answers are read from the wrong
  // columns.
  dir.Write("PROJ.zpa", testing_support::CrLf({"#R 1-4 'Respondent'", "#J OCC1 'First job'", "#F 5-5",
                                                "#I1 6-15 'Title'", "#I2 16-20 'Branch'", "#J OCC2 'Second job'",
                                                "#F 21-21", "#I1 22-31 'Title'"}));
  dir.Write("qvr.clf", testing_support::CrLf(ClassificationFile()));
  dir.Write("DATA.dat", testing_support::CrLf(records));
  // Without codes no DATA.zda is written, so a working file exists only when a test asks for one.
  if (!workingLines.empty()) dir.Write("DATA.zda", testing_support::CrLf(workingLines));
}

void CoderTest::Choose(const std::vector<std::string>& names, Ui* target) {
  for (const std::string& name : names)
    (target ? target : &ui)->dialogs.ExpectOpenFile(name.empty() || name[0] == '/' ? name : dir.File(name));
}

bool CoderTest::Open() {
  // The three names are queued in the order the open command asks for its files.
  Choose({"PROJ.zpa", "qvr.clf", "DATA.dat"});
  ui.session.mainMenuDaneClick();
  // The result comes from DataLoaded rather than from the click, so a cancelled or failed dialog
  // reads as false.
  return coding::DataLoaded;
}

std::string Current() {
  return std::to_string(coding::CurrentRecord) + "/" + std::to_string(coding::CurrentOccupation);
}

}  // namespace coder_test
