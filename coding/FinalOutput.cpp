#include "coding/FinalOutput.h"

#include <string>
#include <string_view>
#include <vector>

#include "coding/UiTexts.h"
#include "coding/Categories.h"
#include "coding/CodingProject.h"
#include "coding/CodingWindow.h"
#include "coding/DataFiles.h"
#include "coding/u033kat14.h"
#include "common/u063skaleZaw.h"
#include "platform/AnsiString.h"
#include "platform/Clock.h"
#include "platform/TextFile.h"

namespace coding {

namespace {

// The output variables of one occupation variable, with the scales it declares.
struct VariableOutput {
  const TDokumZaw* var;
  std::string codeName;
  std::string groupName;  // empty: no 14-group variable
  std::vector<int> scales;  // declared scales d, rising
};

std::vector<VariableOutput> OutputVariables() {
  std::vector<VariableOutput> out;
  out.reserve(Variables.size());
  for (const auto& v : Variables) {
    VariableOutput o{v.get(), v->Mnemo + std::string(ClassificationShortNames[0].English), {}, {}};
    if (!v->Group14Mnemo.empty()) o.groupName = v->Mnemo + v->Group14Mnemo;
    if (v->HasScales)
      for (int d = 1; d <= MaxScales; ++d)
        if (!v->ScaleMnemo[d].empty()) o.scales.push_back(d);
    out.push_back(std::move(o));
  }
  return out;
}

std::string ScaleName(const VariableOutput& o, int d) { return o.var->Mnemo + o.var->ScaleMnemo[d]; }

// A string of the command syntax: the text in quotes, the quote character doubled inside, so
// that a label such as Driver's "mate" or a folder such as O'Hara's stays one string.
std::string Quoted(std::string_view text, char quote) {
  std::string s(1, quote);
  for (char c : text) {
    s += c;
    if (c == quote) s += quote;
  }
  return s + quote;
}

std::string Label(std::string_view text) { return Quoted(text, '"'); }

// "998" -> "99.8": a scale value with its implied decimal place.
std::string ScaleNumber(std::string_view value) {
  return std::string(value.substr(0, 2)) + "." + std::string(value.substr(2, 1));
}

// The columns of a field that runs on from the last column p; p moves to its end.
std::string NextColumns(int32_t& p, int32_t width) {
  int32_t first = p + 1, last = p + width;
  p = last;
  if (first == last) return plat::IntToStr(first);
  return plat::IntToStr(first) + "-" + plat::IntToStr(last);
}

// The fields after the code of a coded answer: its 14-group code and the declared scale values.
std::string CodedTail(const VariableOutput& o, std::string_view code) {
  std::string tail;
  if (!o.groupName.empty()) tail += CodeToGroup14(std::string(code));
  for (int d : o.scales) tail += ScaleValue(code, d);
  return tail;
}

// Writes the data file; the counts of its respondents, taken on the way.
CaseCounts WriteDataFile(plat::AtomicTextFile& f, const std::vector<VariableOutput>& outs) {
  const std::string noCode(static_cast<size_t>(CodeWidth > 0 ? CodeWidth : 0), ' ');
  // A project has a few hundred codes and up to millions of answers: each variable's fields
  // of every code are worked out once, in the order of CodeSlot.
  const std::vector<std::string_view> codes = SlotCodes();
  const size_t count = static_cast<size_t>(Categories.Count());
  std::vector<TextSlots> fields;
  size_t lineMax = 2;
  for (const auto& o : outs) {
    const std::string blankTail((o.groupName.empty() ? 0 : 2) + 3 * o.scales.size(), ' ');
    std::vector<std::string> texts;
    texts.reserve(codes.size());
    for (std::string_view code : codes)
      texts.push_back(code.empty() ? noCode + blankTail : std::string(code) + CodedTail(o, code));
    fields.emplace_back(texts);
    lineMax += fields.back().Width();
  }
  LineWriter lines(f);
  CaseCounts counts;
  FetchAhead fetch;
  for (const auto& person : Respondents) {
    fetch.Step();
    counts.Add(person);
    char* p = lines.Line(person.Id.size() + lineMax);
    p = PutText(p, person.Id);
    const auto& answers = person.Occupations;
    for (size_t k = 0; k < answers.size() && k < outs.size(); ++k)
      p = fields[k].Put(p, CodeSlot(answers[k], count));
    lines.EndLine(p);
  }
  lines.Flush();
  return counts;
}

void WriteCommandFile(plat::AtomicTextFile& f, const std::vector<VariableOutput>& outs,
                      const std::string& dataPath) {
  auto put = [&f](const std::string& s) { f.WriteLine(s); };
  // The variable lines of each kind, in the order of Variables.
  auto codeLines = [&] {
    for (const auto& o : outs) put(" " + o.codeName);
  };
  auto groupLines = [&] {
    for (const auto& o : outs)
      if (!o.groupName.empty()) put(" " + o.groupName);
  };
  auto scaleLines = [&] {
    for (const auto& o : outs)
      for (int d : o.scales) put(" " + ScaleName(o, d));
  };
  const std::string scaleMissing = ScaleNumber(ScaleMissing);
  const std::string scaleNotApplicable = ScaleNumber(ScaleNotApplicable);

  // Data definition, the columns running on as the data file's fields do.
  put("DATA LIST");
  put(" FILE=" + Quoted(dataPath, '\''));
  put(" RECORD=1/");
  int32_t p = 0;
  put(" " + RespIdMnemo + " " + NextColumns(p, RespIdWidth) + " (A)");
  for (const auto& o : outs) {
    put(" " + o.codeName + " " + NextColumns(p, CodeWidth));
    if (!o.groupName.empty()) put(" " + o.groupName + " " + NextColumns(p, 2));
    for (int d : o.scales) put(" " + ScaleName(o, d) + " " + NextColumns(p, 3) + " (1)");
  }
  put(".");

  // Variable labels.
  put("VARIABLE LABELS");
  put(" " + RespIdMnemo);
  put(" " + Label(RespIdLabel));
  for (const auto& o : outs) {
    const std::string& name = o.var->Name;
    put(" " + o.codeName);
    put(" " + Label(name + " (" + std::string(ClassificationNames[0].English) + ")"));
    if (!o.groupName.empty()) {
      put(" " + o.groupName);
      put(" " + Label(name + " " + o.var->Group14Name));
    }
    for (int d : o.scales) {
      put(" " + ScaleName(o, d));
      put(" " + Label(name + " " + o.var->ScaleName[d]));
    }
  }
  put(".");

  // Value labels of the code variables: the standard codes by their own labels, every other
  // category by its short label when it has one.
  put("VALUE LABELS");
  codeLines();
  for (const auto& entry : Categories) {
    const TKat& c = *entry.object;
    const std::string& text = c.Code == MissingCode         ? MissingLabel
                              : c.Code == NotApplicableCode ? NotApplicableLabel
                              : !c.ShortLabel.empty()       ? c.ShortLabel
                                                            : c.Name;
    if (!text.empty()) put(" " + c.Code + " " + Label(text));
  }
  put(".");

  // Value labels of the 14-group variables.
  if (Group14Declared) {
    put("VALUE LABELS");
    groupLines();
    for (const auto& entry : AllGroup14Labels)
      put(" " + entry.object->Code + " " + Label(entry.object->Text));
    put(".");
  }

  // Value labels of the scale variables.
  if (ScalesDeclared) {
    put("VALUE LABELS");
    scaleLines();
    put(" " + scaleMissing + " " + Label(std::string(MissingTexts.English)));
    put(" " + scaleNotApplicable + " " + Label(std::string(NotApplicableTexts.English)));
    put(".");
  }

  // Missing values, then not applicable becomes system-missing. Each block ends
  // with its value line, which carries the full stop.
  auto valueBlock = [&](const char* head, auto&& lines, const std::string& value) {
    put(head);
    lines();
    put(" (" + value + ").");
  };
  valueBlock("MIS VAL", codeLines, MissingCode);
  if (Group14Declared) valueBlock("MIS VAL", groupLines, std::string(GroupMissing));
  if (ScalesDeclared) valueBlock("MIS VAL", scaleLines, scaleMissing);
  valueBlock("RECODE", codeLines, NotApplicableCode + "=SYSMIS");
  if (Group14Declared) valueBlock("RECODE", groupLines, std::string(GroupNotApplicable) + "=SYSMIS");
  if (ScalesDeclared) valueBlock("RECODE", scaleLines, scaleNotApplicable + "=SYSMIS");
}

}  // namespace

void WriteFinalOutput(CodingWindow& window) {
  const std::string dataPath = ProjectDir + DataFileName + std::string(ExtOutput);
  const std::string syntaxPath = ProjectDir + DataFileName + std::string(ExtSyntax);
  const std::vector<VariableOutput> outs = OutputVariables();

  plat::AtomicTextFile data(dataPath);
  const CaseCounts counts = WriteDataFile(data, outs);
  plat::AtomicTextFile syntax(syntaxPath);
  WriteCommandFile(syntax, outs, dataPath);
  plat::CommitPair(data, syntax);

  window.ReportLine(" ");
  window.ReportLine("*** " + common::DateTimeStamp(plat::Now()));
  window.ReportLine(UiText(58) + " " + dataPath);
  window.ReportLine(UiText(72) + " " + syntaxPath);
  std::string summary = "File contains " + plat::IntToStr(counts.applicable) + " occupations.";
  if (counts.notCoded == 0)
    summary += " All occupations have been coded.";
  else
    summary += " " + plat::IntToStr(counts.notCoded) + " occupations are yet to be coded.";
  window.ReportLine(summary);
}

}  // namespace coding
