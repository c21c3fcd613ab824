#include "coding/CodingProject.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "coding/UiTexts.h"
#include "coding/CodingWindow.h"
#include "common/u063skaleZaw.h"
#include "platform/AnsiString.h"
#include "platform/Files.h"
#include "platform/TextFile.h"

namespace coding {

TTekstOdp::TTekstOdp(std::string code, std::string text)
    : Code(std::move(code)), Text(std::move(text)) {}

TDokumZaw::TDokumZaw(std::string mnemo, std::string name)
    : Name(std::move(name)), Mnemo(std::move(mnemo)) {}

std::string ProjectDir;
std::string ProjectName;
std::string DataFileName;
std::string DataFileExt;

bool ParamsLoaded = false;
bool ClassificationLoaded = false;
bool DataLoaded = false;
bool WorkingFileRead = false;
bool ResultsChanged = false;
bool WorkingFileSaved = false;
bool NotepadChanged = false;

plat::TDateTime SessionStart = 0;
plat::TDateTime SessionEnd = 0;
int32_t CodedAtStart = 0;
int32_t CodedCount = 0;
int32_t TotalToCode = 0;

int32_t RespIdStart = 0;
int32_t RespIdWidth = 0;
std::string RespIdMnemo;
std::string RespIdLabel;
plat::ObjectList<TDokumZaw> Variables;
bool Group14Declared = false;
plat::SortedStringList<TTekstOdp> AllGroup14Labels;
bool ScalesDeclared = false;
int32_t CodeWidth = 0;

std::string NotApplicableCode;
std::string MissingCode;
std::string NotApplicableLabel;
std::string MissingLabel;

int32_t ShowNotApplicable = 0;
int32_t NavigationMode = 0;

int32_t CurrentRecord = 0;
int32_t CurrentOccupation = 0;
int32_t SelectedCategory = -1;

std::string LastCode;
std::string LastCodeLabel;

// Returns every global above to its starting value; Categories, KeyWordIndex and PreSelected are
// not touched here.
void ResetSessionState() {
  ProjectDir.clear();
  ProjectName.clear();
  DataFileName.clear();
  DataFileExt.clear();
  ParamsLoaded = ClassificationLoaded = DataLoaded = false;
  WorkingFileRead = ResultsChanged = WorkingFileSaved = NotepadChanged = false;
  SessionStart = SessionEnd = 0;
  CodedAtStart = CodedCount = TotalToCode = 0;
  RespIdStart = RespIdWidth = 0;
  RespIdMnemo.clear();
  RespIdLabel.clear();
  Variables.clear();
  Group14Declared = false;
  AllGroup14Labels.Clear();
  ScalesDeclared = false;
  CodeWidth = 0;
  NotApplicableCode.clear();
  MissingCode.clear();
  NotApplicableLabel.clear();
  MissingLabel.clear();
  ShowNotApplicable = NavigationMode = 0;
  CurrentRecord = CurrentOccupation = 0;
  SelectedCategory = -1;
  LastCode.clear();
  LastCodeLabel.clear();
}

// ---------------------------------------------------------------------------------------------
// The coding-parameters file
// ---------------------------------------------------------------------------------------------

namespace {

constexpr int64_t MaxParameterLength = 9999;
// The widest field whose values are zero-filled to its width: the filter bounds and the answer
// codes are held padded, and so is every record's value of such a field.
constexpr int32_t MaxPaddedWidth = 99999;

// Only a line starting with "#" and holding at least one more character is a command; a leading
// blank makes the line ordinary text, which is skipped.
bool IsCommandLine(std::string_view line) { return line.size() >= 2 && line[0] == '#'; }

// What follows "#", the identifier and the blanks after it.
std::string_view AfterIdentifier(std::string_view line) {
  // Position 1 skips the "#": "#J occ 'Occupation'" gives "occ 'Occupation'".
  size_t p = line.empty() ? 0 : 1;
  while (p < line.size() && line[p] != ' ') ++p;
  while (p < line.size() && line[p] == ' ') ++p;
  return line.substr(p);
}

// The first parameter and the rest of the line after it (empty after an unclosed quote).
void SplitFirstParameter(std::string_view line, std::string_view& first, std::string_view& rest) {
  std::string_view r = AfterIdentifier(line);
  // A quoted first parameter may hold blanks: "#J 'a b' x" gives "a b" and the rest " x".
  if (!r.empty() && r[0] == '\'') {
    size_t q = r.find('\'', 1);
    // With no closing quote the first parameter runs to the end of the line and the rest is empty,
    // so the second parameter is then reported missing.
    if (q == std::string_view::npos) {
      first = r.substr(1);
      rest = {};
    } else {
      first = r.substr(1, q - 1);
      rest = r.substr(q + 1);
    }
    return;
  }
  // An unquoted first parameter ends at the first blank, and a closing quote stuck to it is
  // dropped: "#T 01' 'Yes'" gives "01".
  size_t b = r.find(' ');
  first = r.substr(0, b);
  rest = b == std::string_view::npos ? std::string_view() : r.substr(b);
  if (!first.empty() && first.back() == '\'') first.remove_suffix(1);
}

// A second parameter or a range: at most 9999 characters, trimmed, one quote off each end, and
// (for a second parameter) trimmed again.
std::string CleanParameter(std::string_view rest, bool trimAgain) {
  std::string s = plat::Trim(plat::CopyView(rest, 1, MaxParameterLength));
  if (!s.empty() && s.front() == '\'') s.erase(0, 1);
  if (!s.empty() && s.back() == '\'') s.pop_back();
  // A range is not trimmed again, so blanks inside its quotes stay part of the bounds.
  return trimAgain ? plat::Trim(s) : s;
}

// The location token and what follows it.
void SplitLocation(std::string_view line, std::string_view& location, std::string_view& rest) {
  // Unlike the first parameter, the location token takes no quotes and ends at the first blank:
  // "#F 20-21 1-3" gives "20-21" and " 1-3".
  std::string_view r = AfterIdentifier(line);
  size_t b = r.find(' ');
  location = r.substr(0, b);
  rest = b == std::string_view::npos ? std::string_view() : r.substr(b);
}

// Checked after upper-casing, so lower-case letters pass as their capitals.
bool IsMnemoChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsDecimal(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A group label's code counts only in decimal digits: the hexadecimal and signed forms that
// the integer conversion takes would reach the SPSS command file as values.
int32_t GroupCodeValue(const std::string& code) {
  // Text that is not plain decimal yields -1, which the group range check rejects.
  int32_t k = -1;
  if (!IsDecimal(code) || !plat::TryStrToInt(code, k)) return -1;
  return k;
}

const std::string NoVariableMessage = "No occupation variable declared (J) before this line";

// Keeps what one parameters file needs across its lines. current is the variable of the last
// accepted J line; context tells whether T lines label information field fieldNo or the X14
// groups; line and lineNo are the command being read.
struct ParameterReader {
  CodingWindow& window;
  bool error = false;
  TDokumZaw* current = nullptr;
  enum class Context { None, Field, Group } context = Context::None;
  int fieldNo = 0;
  int32_t lineNo = 0;
  const std::string* line = nullptr;

  void Report(const std::string& message) {
    ReportParameterError(error, lineNo, *line, message, window);
  }
  void ReportFile(const std::string& message) {
    error = true;
    window.AddErrorLine(" ");
    window.AddErrorLine("*** Error in coding parameters file");
    window.AddErrorLine(message);
  }

  void Command() {
    std::string id = GetCommandId(*line);
    if (id.empty()) {
      Report("Command identifier cannot be accepted");
      return;
    }
    switch (id[0]) {
      case 'R': return RespondentId();
      case 'J': return Variable();
      case 'F': return Filter();
      case 'I': return InfoField(id);
      case 'T': return AnswerLabel();
      default: break;
    }
    if (id == "X14") return Group14();
    for (int d = 1; d <= MaxScales; ++d)
      if (id == OutputCommands[d - 1]) return Scale(d);
    Report("Command identifier cannot be accepted");
  }

  void RespondentId() {
    // Location "1-6" gives start 1 and width 6. All three checks run before the return, so one
    // line can report each of its faults.
    int32_t a = 0, b = 0;
    if (!ParseFieldLocation(*line, a, b)) Report("Respondent ID location not properly specified");
    std::string label = GetSecondParameter(*line);
    if (label.empty()) Report("Respondent ID var label not specified");
    // RespIdMnemo is cleared before each file read, so a filled one means an earlier R line of
    // this file.
    if (!RespIdMnemo.empty()) Report("Repeated declaration of respondent ID");
    if (error) return;
    RespIdStart = a;
    RespIdWidth = b - a + 1;
    RespIdMnemo = "REC_ID";
    RespIdLabel = label;
  }

  void Variable() {
    context = Context::None;
    std::string mnemo = plat::Trim(GetFirstParameter(*line));
    if (mnemo.empty()) Report("First parameter (var mnemo) is missing");
    if (mnemo.size() > 5) Report("Length of var mnemo exceeds 5 chars");
    mnemo = plat::UpperCaseAscii(mnemo);
    // SPSS and PSPP take no variable name that begins with a digit or "_".
    if (!mnemo.empty() && (!std::all_of(mnemo.begin(), mnemo.end(), IsMnemoChar) ||
                           (mnemo[0] >= '0' && mnemo[0] <= '9') || mnemo[0] == '_'))
      Report("Var mnemo=\"" + mnemo + "\" contains unaccepted characters" +
             " or starts with a digit");
    std::string name = GetSecondParameter(*line);
    if (name.empty()) Report("2nd parameter (var name) is missing");
    if (error) return;
    // Variables owns the record; current points to it for the lines that follow.
    Variables.push_back(std::make_unique<TDokumZaw>(mnemo, name));
    current = Variables.back().get();
  }

  // "#F 20-21 1-3" gives start 20, width 2 and the bounds "01" and "03".
  void Filter() {
    context = Context::None;
    int32_t a = 0, b = 0;
    if (!ParseFieldLocation(*line, a, b)) Report("Filter location unproperly specified");
    if (error) return;
    if (!current) return Report(NoVariableMessage);
    TDokumZaw& v = *current;
    // The location is set before the range is checked; a line without a range keeps the bounds of
    // an earlier F line of the same variable.
    v.FilterStart = a;
    v.FilterWidth = b - a + 1;
    std::string low, high;
    ParseValueRange(*line, low, high);
    // A range of this line or one kept from an earlier filter line of the variable.
    if ((!low.empty() || !v.FilterLow.empty()) && v.FilterWidth > MaxPaddedWidth)
      return Report("Filter range cannot be checked on a field wider than " +
                    plat::IntToStr(MaxPaddedWidth) + " columns");
    // A bound longer than the field, such as "100" for a width of 2, is a fault.
    if (static_cast<int64_t>(low.size()) > v.FilterWidth ||
        static_cast<int64_t>(high.size()) > v.FilterWidth)
      Report("Filter range contains numbers out of filter field width");
    if (error || low.empty()) return;
    v.FilterLow = common::ZeroPadLeft(low, v.FilterWidth);
    v.FilterHigh = common::ZeroPadLeft(high, v.FilterWidth);
  }

  // "I3" gives field 3; an identifier whose digits do not convert, or a number outside 1 to
  // MaxInfoFields, stops here.
  void InfoField(const std::string& id) {
    int32_t n = 0;
    if (!plat::TryStrToInt(std::string_view(id).substr(1), n)) {
      Report("Command identifier cannot be accepted");
      return;
    }
    if (n > MaxInfoFields || n < 1) {
      Report("Number of information field out of range <1-" + plat::IntToStr(MaxInfoFields) +
             ">");
      return;
    }
    // The context switches before the location is checked, so the T lines that follow belong to
    // this field even when this line faulted; they are then checked but not stored.
    context = Context::Field;
    fieldNo = n;
    int32_t a = 0, b = 0;
    if (!ParseFieldLocation(*line, a, b)) Report("Data field location not properly declared");
    std::string description = GetSecondParameter(*line);
    if (description.empty()) Report("Information field description not specified");
    if (error) return;
    if (!current) return Report(NoVariableMessage);
    current->FieldStart[n] = a;
    current->FieldWidth[n] = b - a + 1;
    current->FieldText[n] = description;
    // Answer codes kept from an earlier line of the field are looked up zero-filled.
    if (current->FieldAnswers[n].Count() > 0 && current->FieldWidth[n] > MaxPaddedWidth)
      Report("Answer codes cannot be declared for a field wider than " + plat::IntToStr(MaxPaddedWidth) +
             " columns");
  }

  // With no variable yet, or with no field or group context, a T line is checked for its two
  // parameters and then dropped.
  void AnswerLabel() {
    std::string code = GetFirstParameter(*line);
    if (code.empty()) Report("No answer code");
    std::string text = GetSecondParameter(*line);
    if (text.empty()) Report("No answer description");
    if (error || !current) return;
    TDokumZaw& v = *current;
    if (context == Context::Field) {
      if (v.FieldWidth[fieldNo] > MaxPaddedWidth)
        return Report("Answer codes cannot be declared for a field wider than " +
                      plat::IntToStr(MaxPaddedWidth) + " columns");
      if (static_cast<int64_t>(code.size()) > v.FieldWidth[fieldNo])
        Report("Length of answer code exceeds data field width");
      if (error) return;
      // Codes are held zero-filled to the field width: "1" on a field of width 3 becomes "001".
      code = common::ZeroPadLeft(code, v.FieldWidth[fieldNo]);
      v.FieldAnswers[fieldNo].Add(code, std::make_unique<TTekstOdp>(code, text));
    } else if (context == Context::Group) {
      // Group codes are zero-filled to two characters, so "5" becomes "05" with value 5; only the
      // values 1 to 14, 98 and 99 are accepted.
      if (code.size() > 2) Report("Length of answer code exceeds 2 chars");
      code = common::ZeroPadLeft(code, 2);
      int32_t k = GroupCodeValue(code);
      if (k < 1 || (k >= 15 && k <= 97) || k > 99) Report("Code out of range");
      if (error) return;
      v.Group14Labels.Add(code, std::make_unique<TTekstOdp>(code, text));
    }
  }

  // d is the scale's position in OutputCommands, counted from 1. ScalesDeclared is set even when
  // the line faults.
  void Scale(int d) {
    context = Context::None;
    ScalesDeclared = true;
    std::string suffix = GetFirstParameter(*line);
    if (suffix.empty()) Report("1st parameter (var mnemo) missing");
    if (suffix.size() > 3) Report("Length of var mnemo exceeds 3 chars");
    std::string label = GetSecondParameter(*line);
    if (label.empty()) Report("2nd parameter (var name) missing");
    if (error) return;
    if (!current) return Report(NoVariableMessage);
    TDokumZaw& v = *current;
    if (!v.ScaleMnemo[d].empty()) return Report("Repeated declaration of scale no " + plat::IntToStr(d));
    v.HasScales = true;
    v.ScaleMnemo[d] = suffix;
    v.ScaleName[d] = label;
  }

  void Group14() {
    context = Context::Group;
    std::string suffix = GetFirstParameter(*line);
    if (suffix.empty()) Report("1st parameter (var mnemo) not specified");
    if (suffix.size() > 3) Report("Length of var mnemo exceeds 3 chars");
    std::string label = GetSecondParameter(*line);
    if (label.empty()) Report("2nd parameter (var name) not specified");
    if (error) return;
    if (!current) return Report(NoVariableMessage);
    TDokumZaw& v = *current;
    // Each variable may declare X14 once; Group14Declared lets the merge run after the file.
    if (!v.Group14Mnemo.empty()) return Report("Repeated declaration of X14");
    Group14Declared = true;
    v.Group14Mnemo = suffix;
    v.Group14Name = label;
  }

  // Group labels of all variables, a later variable's text winning; all fourteen groups must
  // be labelled; "98" and "99" get standard texts when none is given.
  void MergeGroupLabels() {
    // Variables are visited in declaration order, so a later variable's text replaces an earlier
    // one's for the same code.
    for (const auto& v : Variables) {
      if (v->Group14Mnemo.empty()) continue;
      for (const auto& e : v->Group14Labels) {
        int i = 0;
        if (AllGroup14Labels.Find(e.object->Code, i))
          AllGroup14Labels.Objects(i)->Text = e.object->Text;
        else
          AllGroup14Labels.Add(e.object->Code, std::make_unique<TTekstOdp>(e.object->Code, e.object->Text));
      }
    }
    // Codes were stored zero-filled to two characters, so groups "01" to "14" are looked up in
    // that form; each one missing is a file-level fault.
    for (int g = 1; g <= 14; ++g) {
      std::string nn = common::ZeroPadLeft(plat::IntToStr(g), 2);
      if (AllGroup14Labels.IndexOf(nn) < 0) ReportFile("Label for category " + nn + " not defined");
    }
    if (AllGroup14Labels.IndexOf(GroupMissing) < 0)
      AllGroup14Labels.Add(GroupMissing, std::make_unique<TTekstOdp>(std::string(GroupMissing),
                                                                    std::string(MissingTexts.English)));
    if (AllGroup14Labels.IndexOf(GroupNotApplicable) < 0)
      AllGroup14Labels.Add(GroupNotApplicable,
                           std::make_unique<TTekstOdp>(std::string(GroupNotApplicable),
                                                       std::string(NotApplicableTexts.English)));
  }
};

}  // namespace

// Takes the text after "#" up to the first blank and upper-cases it: "#x14 a b" gives "X14".
std::string GetCommandId(const std::string& line) {
  std::string_view s = std::string_view(line).substr(line.empty() ? 0 : 1);
  return plat::AnsiUpperCase(s.substr(0, s.find(' ')));
}

std::string GetFirstParameter(const std::string& line) {
  std::string_view first, rest;
  SplitFirstParameter(line, first, rest);
  return std::string(first);
}

std::string GetSecondParameter(const std::string& line) {
  std::string_view first, rest;
  SplitFirstParameter(line, first, rest);
  return CleanParameter(rest, true);
}

// "12-15" gives 12 and 15, and a single number "7" gives 7 and 7. Text that does not convert, or a
// stop before the start, gives false and leaves start and stop unchanged.
bool ParseFieldLocation(const std::string& line, int32_t& start, int32_t& stop) {
  std::string_view location, rest;
  SplitLocation(line, location, rest);
  if (location.empty()) return false;
  size_t dash = location.find('-');
  std::string_view a = location.substr(0, dash);
  std::string_view b = dash == std::string_view::npos ? a : location.substr(dash + 1);
  int32_t first = 0, last = 0;
  if (!plat::TryStrToInt(a, first) || !plat::TryStrToInt(b, last)) return false;
  // A negative width, or one beyond 32 bits, would reach the data reader as a column count.
  if (last < first) return false;
  if (static_cast<int64_t>(last) - first + 1 > INT32_MAX) return false;
  start = first;
  stop = last;
  return true;
}

// "3" gives 3 for both bounds. "-5" has an empty low bound, so high is cleared too and the line
// counts as having no range.
void ParseValueRange(const std::string& line, std::string& low, std::string& high) {
  std::string_view location, rest;
  SplitLocation(line, location, rest);
  std::string range = CleanParameter(rest, false);
  low.clear();
  high.clear();
  if (range.empty()) return;
  size_t dash = range.find('-');
  if (dash == std::string::npos) {
    low = high = range;
  } else {
    low = range.substr(0, dash);
    high = range.substr(dash + 1);
  }
  if (low.empty()) high.clear();
}

// Sets the caller's flag, which ParameterReader keeps for the whole file.
void ReportParameterError(bool& errorFlag, int32_t lineNumber, const std::string& line,
                          const std::string& message, CodingWindow& window) {
  window.AddErrorLine(" ");
  window.AddErrorLine("*** Error in line " + plat::IntToStr(lineNumber) + " \"" + line + "\":");
  window.AddErrorLine(message);
  errorFlag = true;
}

bool ReadCodingParameters(CodingWindow& window) {
  // The path joins ProjectDir, ProjectName and the parameters extension; the whole file is read
  // before any state is reset.
  const std::string path = ProjectDir + ProjectName + std::string(ExtParameters);
  std::string data = plat::ReadFileBytes(plat::ResolveExistingFile(path));

  // CodeWidth is reset to 4 here, and a later classification read then faults any code whose
  // length differs.
  CodeWidth = 4;
  Variables = plat::ObjectList<TDokumZaw>();
  AllGroup14Labels = plat::SortedStringList<TTekstOdp>();
  RespIdStart = 0;
  RespIdMnemo.clear();
  Group14Declared = false;
  ScalesDeclared = false;

  ParameterReader reader{window};
  std::string line;
  plat::ForEachLine(data, [&](std::string_view text) {
    // Every line is counted, so fault messages give the file's own line numbers; lines that are
    // not commands are skipped.
    ++reader.lineNo;
    if (!IsCommandLine(text)) return;
    line.assign(text);
    reader.line = &line;
    reader.Command();
  });

  // The ID check comes before the merge, so a missing R line also blocks the merge.
  if (RespIdStart == 0) reader.ReportFile("No respondent ID declaration");
  if (!reader.error && Group14Declared) reader.MergeGroupLabels();
  if (!reader.error) window.ReportLine(UiText(59) + " " + path);
  return !reader.error;
}

}  // namespace coding

namespace coding {

namespace {

// The final output asks for up to six values of every coded answer. For codes of decimal
// digits, whose collation order is plain character order, a plain binary search over the
// list's texts finds the row without building a collation key per call.
const common::TSkalaKat* FindScaleRowFast(std::string_view code) {
  // Codes holding other characters go through the collating look-up.
  if (!IsDecimal(code)) return common::FindScaleRow(code);
  const auto& list = common::ScaleList;
  int lo = 0, hi = list.Count();
  // Lower-bound search: lo ends at the first text not below code, which is the row only when it is
  // equal. With "1100" and "1200" listed, code "1150" ends at lo = 1, and "1200" differs, so the
  // result is nullptr.
  while (lo < hi) {
    int mid = lo + (hi - lo) / 2;
    if (std::string_view(list.Strings(mid)) < code)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo < list.Count() && list.Strings(lo) == code ? list.Objects(lo) : nullptr;
}

}  // namespace

// A blank code gives three blanks. An unknown code, or a scale number outside 1 to ScaleCount,
// gives ScaleNoValue. Otherwise the value is read at scaleNo - 1, so scale 1 reads Values[0].
std::string ScaleValue(std::string_view code, int scaleNo) {
  if (common::IsBlank(code)) return "   ";
  // The not-applicable code has its own value on every scale, also when the table lists it.
  if (code == NotApplicableCode) return std::string(ScaleNotApplicable);
  const common::TSkalaKat* row = FindScaleRowFast(code);
  if (!row || scaleNo < 1 || scaleNo > common::ScaleCount) return common::ScaleNoValue;
  return row->Values[static_cast<size_t>(scaleNo - 1)];
}

}  // namespace coding
