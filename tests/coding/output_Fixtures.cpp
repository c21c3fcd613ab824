/*
 * Builds coding projects directly in the engine's global session state, without reading files, and
 * loads the golden output files they are compared with. StartProject must run first, since it
 * clears respondents and categories and sets the standard codes. Categories then go in before
 * variables and variables before respondents, because AddCategory reads the standard codes at call
 * time, AddVariable empties Respondents, and AddRespondent fills one answer per variable.
 */
#include "output_Fixtures.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "coding/Categories.h"
#include "coding/DataFiles.h"
#include "common/u063skaleZaw.h"

namespace output_test {

using namespace coding;

void StartProject(const std::string& dir) {
  ResetSessionState();
  Respondents.Clear();
  Categories.Clear();
  common::BuildScaleList();
  ProjectDir = dir;
  ProjectName = "proj";
  DataFileName = "proj";
  DataFileExt = ".dat";
  CodeWidth = 4;
  RespIdStart = 1;
  RespIdMnemo = "REC_ID";
  MissingCode = "9998";
  MissingLabel = "No answer";
  NotApplicableCode = "9999";
  NotApplicableLabel = "Not applicable";
}

void AddCategory(const std::string& code, const std::string& name, const std::string& shortLabel) {
  auto k = std::make_unique<TKat>(code);
  k->Name = name;
  k->ShortLabel = shortLabel;
  // The flags follow the standard codes current at the call, so a project that changes them, as
  // BuildOneColumn does, must do so before adding their categories.
  k->IsMissing = code == MissingCode;
  k->IsNotApplicable = code == NotApplicableCode;
  Categories.Add(code, std::move(k));
}

TDokumZaw& AddVariable(const std::string& mnemo, const std::string& name,
                       const std::string& groupSuffix, const std::string& groupName,
                       std::vector<Scale> scales) {
  auto v = std::make_unique<TDokumZaw>(mnemo, name);
  // An empty suffix leaves Group14Mnemo and Group14Name unset; a group or scale on any variable
  // marks it declared for the whole project.
  if (!groupSuffix.empty()) {
    v->Group14Mnemo = groupSuffix;
    v->Group14Name = groupName;
    Group14Declared = true;
  }
  for (const Scale& s : scales) {
    v->HasScales = true;
    // Slot d of the variable's scale names; BuildAllScales fills slots 1 to 6.
    v->ScaleMnemo[s.d] = s.suffix;
    v->ScaleName[s.d] = s.label;
    ScalesDeclared = true;
  }
  Variables.push_back(std::move(v));
  Respondents.Clear();  // respondents are laid out by the variables
  return *Variables.back();
}

void SetGroupLabels(const std::vector<std::string>& texts) {
  AllGroup14Labels.Clear();
  for (size_t i = 0; i < texts.size(); ++i) {
    // Codes are two digits: text 9 gets "09", text 10 gets "10".
    std::string code = (i < 9 ? "0" : "") + std::to_string(i + 1);
    AllGroup14Labels.Add(code, std::make_unique<TTekstOdp>(code, texts[i]));
  }
  AllGroup14Labels.Add("98", std::make_unique<TTekstOdp>("98", "Missing data"));
  AllGroup14Labels.Add("99", std::make_unique<TTekstOdp>("99", "Not applicable"));
}

void AddRespondent(const std::string& id, std::initializer_list<std::string> codes) {
  // A record of the ID alone: without filters every answer starts applicable and not coded.
  TOsoba& person = Respondents.AddRecord(std::string(RespIdStart - 1, ' ') + id);
  size_t k = 0;
  for (const std::string& code : codes) {
    // The k-th code belongs to the k-th variable, so no more codes may be given than variables
    // were added.
    TZawod& answer = person.Occupations[k++];
    // An empty code leaves the answer as it started, applicable and not coded.
    if (code.empty()) continue;
    // A code without a category stops the build at once rather than leaving an uncoded answer.
    if (!answer.AssignCode(code)) throw std::logic_error("no category " + code);
    // Only the not-applicable code clears Applicable; missing data counts as an applicable, coded
    // answer.
    answer.Applicable = code != NotApplicableCode;
  }
  // Recomputed after the answers, so a respondent whose every answer is 9999 has nothing
  // applicable.
  person.UpdateHasApplicable();
}

namespace {

// Categories shared by the projects of 4-digit codes: rows of the built-in scale table whose
// values are known, a group category, a nameless one and the two standard categories, which
// carry short labels that the output must not use.
void FourDigitCategories() {
  AddCategory("0100", "");
  AddCategory("0110", "Commissioned armed forces officers", "Officers");
  AddCategory("0111", "Generals");
  AddCategory("1000", "Managers");
  AddCategory("4133", "Stock clerks");
  AddCategory("6152", "Wood treaters");
  AddCategory("8419", "Driver's \"mate\"");
  AddCategory("8600", "Labourers", "Lab.");
  AddCategory("9998", "No answer", "NoAns");
  AddCategory("9999", "Not applicable", "N/A");
}

std::vector<std::string> GroupTexts() {
  return {"Armed forces", "Managers",      "Professionals",   "Engineers",     "Technicians",
          "Teachers",     "Clerks",        "Service workers", "Sales workers", "Farmers",
          "Craft workers", "Operators",    "Labourers",       "Elementary occupations"};
}

}  // namespace

void BuildExample22(const std::string& dir) {
  StartProject(dir);
  RespIdWidth = 6;
  RespIdLabel = "Respondent number";
  FourDigitCategories();
  AddVariable("OCC", "Main occupation", "G", "14 groups", {{1, "S1", "prestige"}, {3, "S3", "income"}});
  AddVariable("FATH", "Father's occupation");
  SetGroupLabels(GroupTexts());
  AddRespondent("000001", {"4133", "6152"});
  AddRespondent("000002", {"9999", "9999"});  // nothing applicable
  AddRespondent("000003", {"", "9998"});      // not coded; missing data
  AddRespondent("000004", {"9998", "1000"});  // missing data; a code no group rule maps
  AddRespondent("00 005", {"0110", ""});
  AddRespondent("000006", {"1000", "8419"});
}

void BuildAllScales(const std::string& dir) {
  StartProject(dir);
  RespIdWidth = 4;
  RespIdLabel = "Numer ankiety";
  FourDigitCategories();
  std::vector<Scale> six;
  for (int d = 1; d <= 6; ++d)
    six.push_back({d, "S" + std::to_string(d), "skala " + std::to_string(d)});
  // The literal is split after \xf3 so that the hex escape ends there and does not take the
  // following d.
  AddVariable("ZAW", "Zaw\xf3" "d g\xb3\xf3wny", "G14", "grupy", six);
  AddVariable("SPO", "Spouse", "G", "groups", {{2, "ISE", "ISEI"}, {5, "SIO", "SIOPS"}});
  AddVariable("FAT", "Father");
  std::vector<std::string> texts = GroupTexts();
  texts[9] = "Farmers \"own account\"";
  texts[10] = "Rzemie\x9clnicy";
  SetGroupLabels(texts);
  AddRespondent("R001", {"8419", "0111", "8600"});
  AddRespondent("R002", {"9999", "9999", "9999"});
  AddRespondent("R003", {"6152", "", "9998"});
  AddRespondent("R004", {"9998", "0110", ""});
}

void BuildOneColumn(const std::string& dir) {
  StartProject(dir);
  RespIdWidth = 1;
  RespIdLabel = "ID";
  // One-column codes need one-character standard codes, set here before their categories are
  // added.
  CodeWidth = 1;
  MissingCode = "8";
  MissingLabel = "Missing";
  NotApplicableCode = "9";
  NotApplicableLabel = "Inapplicable";
  AddCategory("1", "Farmers");
  AddCategory("2", "Fishers", "Fish.");
  AddCategory("8", "Missing", "M");
  AddCategory("9", "Inapplicable");
  AddVariable("JOB", "Job");
  AddRespondent("A", {"1"});
  AddRespondent("B", {"9"});
  AddRespondent("C", {"8"});
  AddRespondent("D", {""});
}

std::string Golden(const std::string& name) {
  // Read in binary so the bytes, line ends included, reach the comparison unchanged.
  std::ifstream in(std::string(QVR_FIXTURES) + "/output/" + name, std::ios::binary);
  if (!in) throw std::runtime_error("missing fixture " + name);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string GoldenCommandFile(const std::string& name, const std::string& dir) {
  std::string text = Golden(name);
  std::string quotedDir;
  for (char c : dir) {
    quotedDir += c;
    // A single quote is doubled, so a folder a'b becomes a''b.
    if (c == '\'') quotedDir += '\'';
  }
  size_t p = text.find("@DIR@");
  // Only the first "@DIR@" is replaced; 5 is its length.
  if (p != std::string::npos) text.replace(p, 5, quotedDir);
  return text;
}

}  // namespace output_test
