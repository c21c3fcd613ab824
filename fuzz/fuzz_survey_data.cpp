// The survey data and working-file readers, then a save of the working file and a read of it.
// Input: one byte that picks the coding project, the survey data file, and after a byte 0 the
// working file (none without one).
// Properties: a load that fails leaves the backup as it was, but when there was simply nothing
// to code; a load that succeeds backs up the working file line by line, follows the stored
// codes (a not-applicable code, and only that, makes an answer not applicable), counts as the
// answers say and lists every respondent with something to code; the working file saved then
// reads back with every answer's code, label and applicability the same.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "coding/Categories.h"
#include "coding/CodingProject.h"
#include "coding/DataFiles.h"
#include "platform/TextFile.h"

namespace {

using namespace coding;

// Projects of the tests: filters with and without ranges, labelled and plain fields.
const std::vector<std::vector<std::string>> Projects = {
    {"#R 1-4 'Respondent'", "#J OCC1 First", "#F 5-6 1-5", "#I1 7-12 Title", "#I2 13-14 Status", "#T 5 Employee",
     "#T 12 Owner", "#J OCC2 Second", "#F 15-15", "#I1 16-20 Other"},
    {"#R 1-2 ID", "#J A Name", "#I1 3-3 F"},
    {"#R 3-3 ID", "#J JOB Job", "#F 1-2 03-07", "#J SEC Second", "#F 4-4"},
};

const std::string Backup = "good backup\r\n";

std::vector<std::string> Answers() {
  std::vector<std::string> all;
  for (const TOsoba& p : Respondents)
    for (const TZawod& a : p.Occupations)
      all.push_back(std::string(a.Code()) + "|" + std::string(a.CodeLabel()) + (a.Applicable ? "|A" : "|-"));
  return all;
}

void CheckLoaded(const fuzz::CoderWindow& w) {
  int32_t applicable = 0, notCoded = 0;
  size_t chosen = 0;
  for (size_t i = 0; i < Respondents.size(); ++i) {
    const TOsoba& p = Respondents[i];
    bool any = false;
    for (const TZawod& a : p.Occupations) {
      FUZZ_CHECK(a.Applicable == (a.Code() != NotApplicableCode));
      FUZZ_CHECK(a.HasCode() == !a.Code().empty() && a.Code().empty() == a.CodeLabel().empty());
      any = any || a.Applicable;
      applicable += a.Applicable;
      notCoded += a.Applicable && !a.HasCode();
    }
    FUZZ_CHECK(p.HasApplicable == any);
    if (any) {
      FUZZ_CHECK(chosen < w.Respondents.Entries.size() && w.Respondents.Entries[chosen] == static_cast<int32_t>(i));
      ++chosen;
    }
  }
  FUZZ_CHECK(chosen == w.Respondents.Entries.size() && chosen > 0);
  FUZZ_CHECK(TotalToCode == applicable && CodedCount == applicable - notCoded && CodedAtStart == CodedCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::vector<std::string>& project = Projects[data[0] % Projects.size()];
  const fuzz::Parts parts = fuzz::SplitAtNul(data + 1, size - 1);
  const std::string folder = fuzz::Scratch();
  ResetSessionState();
  Respondents.Clear();
  ProjectDir = folder;
  ProjectName = "PROJ";
  std::string params;
  for (const auto& l : project) params += l + "\r\n";
  fuzz::WriteFile(folder + "PROJ.zpa", params);
  fuzz::CoderWindow w;
  FUZZ_CHECK(ReadCodingParameters(w.Window));
  fuzz::SmallClassification();
  DataFileName = "DATA";
  DataFileExt = ".dat";
  fuzz::WriteFile(folder + "DATA.dat", parts.first);
  fuzz::WriteFile(folder + "DATA.~zd", Backup);
  if (parts.hasRest)
    fuzz::WriteFile(folder + "DATA.zda", parts.rest);
  else
    fuzz::Remove(folder + "DATA.zda");
  w.Sink.ReportLines.clear();

  if (!ReadInputData(w.Window)) {
    FUZZ_CHECK(w.Dialogs.Boxes.size() == 1 && w.Sink.ReportLines.empty() && w.Respondents.Entries.empty());
    if (w.Dialogs.Boxes[0].find("There is nothing to be coded") == std::string::npos)
      FUZZ_CHECK(fuzz::ReadFile(folder + "DATA.~zd") == Backup, w.Dialogs.Boxes[0]);
    return 0;
  }
  FUZZ_CHECK(w.Dialogs.Boxes.empty() && WorkingFileRead == parts.hasRest);
  if (parts.hasRest) {
    std::string copied;
    plat::ForEachLine(parts.rest, [&](std::string_view l) { (copied += l) += "\r\n"; });
    FUZZ_CHECK(fuzz::ReadFile(folder + "DATA.~zd") == copied);
  } else {
    FUZZ_CHECK(fuzz::ReadFile(folder + "DATA.~zd") == Backup);
  }
  CheckLoaded(w);

  const std::vector<std::string> before = Answers();
  SaveWorkingFile(w.Window);
  FUZZ_CHECK(!ResultsChanged && WorkingFileSaved);
  const std::vector<std::string> saved = plat::ReadAllLines(folder + "DATA.zda");
  FUZZ_CHECK(saved.size() == Respondents.size());
  for (size_t i = 0; i < saved.size(); ++i)
    FUZZ_CHECK(saved[i].size() == Respondents[i].Id.size() + Respondents[i].Occupations.size() * 4, saved[i]);

  fuzz::CoderWindow again;
  FUZZ_CHECK(ReadInputData(again.Window), again.Dialogs.Boxes.empty() ? std::string() : again.Dialogs.Boxes[0]);
  FUZZ_CHECK(Answers() == before);
  return 0;
}
