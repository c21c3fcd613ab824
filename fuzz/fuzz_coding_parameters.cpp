// The coding-parameters reader, and the survey data read by what it accepted.
// Input: the parameters file, then a byte 0 and the survey data file.
// Properties: the error page holds whole entries of three lines; an accepted file declares what
// the rest of the program relies on (a respondent ID, valid mnemonics, filter bounds and answer
// codes of their fields' widths, every 14-group label); its records read into one respondent
// per line, each with one answer per variable, applicable by the filter rule, with the fields
// the field rule gives, the chooser and the counters to match.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "coding/Categories.h"
#include "coding/CodingProject.h"
#include "coding/DataFiles.h"
#include "common/u063skaleZaw.h"
#include "platform/AnsiString.h"
#include "platform/TextFile.h"

namespace {

using namespace coding;

bool IsMnemoChar(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '_'; }

void CheckDeclarations(const fuzz::CoderWindow& w) {
  FUZZ_CHECK(w.Sink.ErrorLines.empty());
  FUZZ_CHECK(w.Sink.ReportLines.size() == 1);
  FUZZ_CHECK(w.Sink.ReportLines[0].rfind("Coding parameters successfully read-in from file: ", 0) == 0);
  FUZZ_CHECK(RespIdStart != 0 && RespIdMnemo == "REC_ID" && !RespIdLabel.empty());
  bool group14 = false;
  for (const auto& v : Variables) {
    FUZZ_CHECK(!v->Mnemo.empty() && v->Mnemo.size() <= 5 && !(v->Mnemo[0] >= '0' && v->Mnemo[0] <= '9') &&
                   v->Mnemo[0] != '_',
               v->Mnemo);
    for (char c : v->Mnemo) FUZZ_CHECK(IsMnemoChar(c), v->Mnemo);
    FUZZ_CHECK(!v->Name.empty());
    // (A second filter of a variable keeps the earlier range when it gives none; a field
    // declared again keeps the labels given for its earlier width.) What is held zero-filled
    // per record stays of a bounded width.
    FUZZ_CHECK(v->FilterLow.empty() == v->FilterHigh.empty());
    FUZZ_CHECK(v->FilterLow.empty() || v->FilterWidth <= 99999);
    for (int n = 1; n <= MaxInfoFields; ++n)
      FUZZ_CHECK(v->FieldAnswers[n].Count() == 0 || v->FieldWidth[n] <= 99999);
    bool own = false;
    for (int d = 1; d <= MaxScales; ++d) {
      FUZZ_CHECK(v->ScaleMnemo[d].size() <= 3 && v->ScaleMnemo[d].empty() == v->ScaleName[d].empty());
      own = own || !v->ScaleMnemo[d].empty();
    }
    FUZZ_CHECK(v->HasScales == own);
    FUZZ_CHECK(v->Group14Mnemo.size() <= 3);
    group14 = group14 || !v->Group14Mnemo.empty();
  }
  FUZZ_CHECK(Group14Declared == group14);
  if (group14) {
    for (const char* code : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14",
                             "98", "99"})
      FUZZ_CHECK(AllGroup14Labels.IndexOf(code) >= 0, code);
  }
}

// The filter rule of the survey data file, for one record.
bool Passes(const TDokumZaw& v, std::string_view record) {
  if (v.FilterStart <= 0) return true;
  std::string t(plat::CopyView(record, v.FilterStart, v.FilterWidth));
  if (v.FilterLow.empty()) return !common::IsBlank(t);
  t = common::ZeroPadLeft(t, v.FilterWidth);
  return v.FilterLow <= t && t <= v.FilterHigh;  // byte by byte, by unsigned value
}

void CheckRecords(std::string_view data, const fuzz::CoderWindow& w) {
  std::vector<std::string> lines;
  plat::ForEachLine(data, [&](std::string_view l) { lines.emplace_back(l); });
  FUZZ_CHECK(Respondents.size() == lines.size());
  int32_t applicable = 0;
  size_t chosen = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const TOsoba& p = Respondents[i];
    const std::string& record = lines[i];
    FUZZ_CHECK(p.Record() == record);
    FUZZ_CHECK(p.Id == plat::CopyView(record, RespIdStart, RespIdWidth));
    FUZZ_CHECK(p.Occupations.size() == Variables.size());
    bool any = false;
    for (size_t k = 0; k < Variables.size(); ++k) {
      const TDokumZaw& v = *Variables[k];
      const TZawod& a = p.Occupations[k];
      FUZZ_CHECK(a.Applicable == Passes(v, record), record);
      FUZZ_CHECK(a.Applicable ? !a.HasCode() : a.Code() == NotApplicableCode);
      any = any || a.Applicable;
      applicable += a.Applicable;
      for (int n = 1; n <= MaxInfoFields; ++n) {
        std::string expected;
        if (v.FieldStart[n] > 0) {
          expected = std::string(plat::CopyView(record, v.FieldStart[n], v.FieldWidth[n]));
          FUZZ_CHECK(static_cast<int64_t>(expected.size()) == v.FieldWidth[n]);
          if (v.FieldAnswers[n].Count() > 0) {
            expected = common::ZeroPadLeft(expected, v.FieldWidth[n]);
            int at;
            if (v.FieldAnswers[n].Find(expected, at)) expected = v.FieldAnswers[n].Objects(at)->Text;
          }
        }
        FUZZ_CHECK(p.FieldValue(k, n) == expected, record);
      }
    }
    FUZZ_CHECK(p.HasApplicable == any);
    if (any) {
      FUZZ_CHECK(chosen < w.Respondents.Entries.size());
      FUZZ_CHECK(w.Respondents.Entries[chosen] == static_cast<int32_t>(i));
      ++chosen;
    }
  }
  FUZZ_CHECK(chosen == w.Respondents.Entries.size());
  FUZZ_CHECK(TotalToCode == applicable && CodedCount == 0 && CodedAtStart == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Parts parts = fuzz::SplitAtNul(data, size);
  ResetSessionState();
  Respondents.Clear();
  Categories.Clear();
  ProjectDir = fuzz::Scratch();
  ProjectName = "PROJ";
  fuzz::WriteFile(ProjectDir + "PROJ.zpa", parts.first);
  fuzz::CoderWindow w;
  if (!ReadCodingParameters(w.Window)) {
    const auto& page = w.Sink.ErrorLines;
    FUZZ_CHECK(!page.empty() && page.size() % 3 == 0);
    for (size_t i = 0; i < page.size(); i += 3) {
      FUZZ_CHECK(page[i] == " ");
      FUZZ_CHECK(page[i + 1].rfind("*** Error in line ", 0) == 0 || page[i + 1] == "*** Error in coding parameters file",
                 page[i + 1]);
      FUZZ_CHECK(!page[i + 2].empty());
    }
    FUZZ_CHECK(w.Sink.ReportLines.empty());
    return 0;
  }
  CheckDeclarations(w);
  if (!parts.hasRest) return 0;

  fuzz::SmallClassification();
  DataFileName = "DATA";
  DataFileExt = ".dat";
  fuzz::Remove(ProjectDir + "DATA.zda");
  fuzz::WriteFile(ProjectDir + "DATA.dat", parts.rest);
  w.Sink.ReportLines.clear();
  if (ReadInputData(w.Window)) {
    FUZZ_CHECK(w.Dialogs.Boxes.empty());
    CheckRecords(parts.rest, w);
  } else {
    FUZZ_CHECK(w.Dialogs.Boxes.size() == 1 && w.Sink.ReportLines.empty());
  }
  return 0;
}
