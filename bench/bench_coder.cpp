// Speed of the coder's session logic on the project that gen_coding_project writes, the window
// a do-nothing fake (what is measured is the engine's side of each handler):
//   the respondent chooser's list computed after the read and after a change of the first
//   option, and the entry of a respondent;
//   one coding action (CODE) with its move to the next answer to code, in each navigation
//   mode, with the next answer to code at the far end of the data;
//   the key-word search on a selection of 20,000 characters, alone and through the selection
//   handler (which searches twice, as the edit's change runs it once more).
// Each goal is printed with its measure after the runs.
//
// Usage: bench_coder FOLDER [Google Benchmark options]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "coder/CaseNavigation.h"
#include "coder/CoderSession.h"
#include "coder/CoderWindow.h"
#include "coding/AnswersToCode.h"
#include "coding/Categories.h"
#include "coding/ClassificationReader.h"
#include "coding/CodingProject.h"
#include "coding/DataFiles.h"
#include "coding/ListedRespondents.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

namespace {

using namespace coding;

// ---- A window that shows nothing ----

class NullWindow : public coder::CoderWindow {
 public:
  void ShowProgress(const std::string&) override {}
  void ShowNotice(const std::string&) override {}
  void ReportLine(const std::string&) override {}
  void AddErrorLine(const std::string& text) override { errors.push_back(text); }
  void ClearPreSelectedList() override {}
  void AppendPreSelectedLine(const std::string&) override {}
  void ClearPreSelectedDescription() override {}
  void ClearCategoryList() override {}
  void AppendCategoryLine(const std::string&) override {}
  void DeselectCategoryList() override {}
  void ClearCategoryDescription() override {}
  void ShowPreSelectedPage() override {}
  void ShowRespondents(const std::vector<int32_t>&) override {}
  void ShowPage(coder::Page) override {}
  void SetMenuItemVisible(coder::MenuItem, bool) override {}
  void SelectRespondentEntry(int32_t) override {}
  int32_t SelectedRespondentEntry() const override { return -1; }
  int RadioGroup1Index() const override { return 0; }
  int RadioGroup2Index() const override { return 0; }
  void SetVariableName(const std::string&) override {}
  void SetCodeBox(const std::string&) override {}
  void SetLabelBox(const std::string&) override {}
  void ShowInfoBox(int, const std::string&, const std::string&) override {}
  void HideInfoBox(int) override {}
  void SetLastCode(const std::string&, const std::string&) override {}
  std::string Edit1Text() const override { return edit1; }
  void SetEdit1Text(const std::string& text) override { edit1 = text; }
  void SetEdit1Enabled(bool) override {}
  std::string Edit3Text() const override { return edit3; }
  void SetEdit3Text(const std::string& text) override { edit3 = text; }
  void SetEdit3Enabled(bool) override {}
  bool CheckBox1Checked() const override { return false; }
  void SetCheckBox1Checked(bool) override {}
  int PreSelectedItem() const override { return -1; }
  void SelectPreSelectedItem(int) override {}
  void ShowPreSelectedDescription(const std::string&) override {}
  int CategoryItem() const override { return -1; }
  void SelectCategoryItem(int) override {}
  int CategoryListHeight() const override { return 440; }
  void SetCategoryListTopRow(int) override {}
  void ShowCategoryDescription(const std::string&) override {}
  bool FullClassificationInFront() const override { return false; }
  std::vector<std::string> NotepadLines() const override { return {}; }
  void SetNotepadLines(const std::vector<std::string>&) override {}
  std::vector<std::string> ReportPageLines() const override { return {}; }
  void Terminate() override {}

  std::string edit1, edit3;
  std::vector<std::string> errors;
};

class QuietDialogs : public plat::IDialogs {
 public:
  plat::MsgAnswer MessageBox(const std::string& text, const std::string&, plat::MsgButtons) override {
    last = text;
    ++count;
    return plat::MsgAnswer::Ok;
  }
  bool OpenFile(const std::string&, const std::string&, const std::string&, std::string&) override { return false; }
  std::string last;
  int count = 0;
};

NullWindow g_window;
QuietDialogs g_dialogs;
coder::CoderSession* g_session = nullptr;
std::string g_folder;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "bench_coder: %s\n", what.c_str());
  for (const auto& e : g_window.errors) std::fprintf(stderr, "  %s\n", e.c_str());
  if (!g_dialogs.last.empty()) std::fprintf(stderr, "  %s\n", g_dialogs.last.c_str());
  std::exit(1);
}

// The project as Open project leaves it, the working file having coded every answer.
void LoadProject() {
  ResetSessionState();
  ProjectDir = g_folder;
  ProjectName = "bench";
  CodingWindow engine(g_window, g_dialogs, g_window);
  if (!ReadCodingParameters(engine)) Fail("the coding parameters were rejected");
  if (!ReadClassificationFile(g_folder + "classification.z00", g_window, g_window)) Fail("the classification was rejected");
  DataFileName = "bench";
  DataFileExt = ".dat";
  if (!ReadInputData(engine)) Fail("the survey data were rejected");
  ParamsLoaded = ClassificationLoaded = DataLoaded = true;
}

// ---- The respondent chooser ----

void BM_ListedRespondents(benchmark::State& state) {
  const bool all = state.range(0) == 1;
  for (auto _ : state) {
    ListedRespondents.Build(all);
    benchmark::DoNotOptimize(ListedRespondents.Indices().data());
  }
  state.counters["entries"] = ListedRespondents.Count();
  ListedRespondents.Build(false);
}
BENCHMARK(BM_ListedRespondents)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EntryOfRespondent(benchmark::State& state) {
  ListedRespondents.Build(state.range(0) == 1);
  std::mt19937 rng(7);
  std::vector<int32_t> asked(4096);
  for (auto& r : asked) r = static_cast<int32_t>(rng() % static_cast<uint32_t>(Respondents.Count()));
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ListedRespondents.EntryOf(asked[i++ & 4095]));
  ListedRespondents.Build(false);
}
BENCHMARK(BM_EntryOfRespondent)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// ---- A coding action and its move ----

// Answer (r, v) made to code again, as CANCEL would leave it, with the counters kept.
void Uncode(int32_t r, int32_t v) {
  TZawod& a = Respondents[static_cast<size_t>(r)].Occupations[static_cast<size_t>(v)];
  if (a.HasCode()) --CodedCount;
  a.ClearCode();
  a.Applicable = true;
  AnswersToCode.Update(r, v);
}

// Every answer coded but the first answer of the first respondent and those of the last one:
// the move after coding the first has to pass over the whole data.
void BM_CodeAndMove(benchmark::State& state) {
  const int32_t last = Respondents.Count() - 1;
  for (int32_t v = 0; v < static_cast<int32_t>(Variables.size()); ++v) Uncode(last, v);
  NavigationMode = static_cast<int32_t>(state.range(0));
  const int32_t category = Categories.IndexOf("1234");
  for (auto _ : state) {
    state.PauseTiming();
    Uncode(0, 0);
    CurrentRecord = 0;
    CurrentOccupation = 0;
    SelectedCategory = category;
    state.ResumeTiming();
    g_session->BitBtn5Click();
  }
  if (NavigationMode != 2 && CurrentRecord != last) Fail("the move did not reach the last respondent");
  NavigationMode = 0;
}
BENCHMARK(BM_CodeAndMove)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// ---- The search on a long selection ----

// 20,000 characters of the benchmark's query words, joined by blanks or run together.
std::string LongSelection(bool blanks) {
  std::string text;
  const std::vector<std::string> lines = plat::ReadAllLines(g_folder + "queries.txt");
  for (size_t i = 0; text.size() < 20000; ++i) {
    const std::string& line = lines[i % lines.size()];
    if (line.size() < 3) continue;
    if (blanks && !text.empty()) text += ' ';
    text += line.substr(2, line.find(' ', 2) - 2);
  }
  text.resize(20000);
  return text;
}

void BM_SearchLongSelection(benchmark::State& state) {
  const std::string text = LongSelection(state.range(0) == 1);
  for (auto _ : state) coding::SearchKeyWords(text, g_window);
}
BENCHMARK(BM_SearchLongSelection)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SelectLongText(benchmark::State& state) {
  const std::string text = LongSelection(state.range(0) == 1);
  for (auto _ : state) {
    state.PauseTiming();
    g_window.edit1.clear();
    state.ResumeTiming();
    g_session->RichEdit1SelectionChange(text);
  }
}
BENCHMARK(BM_SelectLongText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// ---- Goals ----

class GoalReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        microseconds[run.benchmark_name()] =
            run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
            benchmark::GetTimeUnitMultiplier(run.time_unit);
  }
  std::map<std::string, double> microseconds;
};

struct Goal {
  const char* name;
  const char* what;
  double microseconds;
};

const Goal kGoals[] = {
    {"BM_ListedRespondents/0", "listed respondents, those with an answer to code", 50000},
    {"BM_ListedRespondents/1", "listed respondents, all", 50000},
    {"BM_EntryOfRespondent/0", "entry of a respondent, some listed", 1},
    {"BM_EntryOfRespondent/1", "entry of a respondent, all listed", 1},
    {"BM_CodeAndMove/0", "CODE and the move, next answer to code", 1000},
    {"BM_CodeAndMove/1", "CODE and the move, same variable", 1000},
    {"BM_CodeAndMove/2", "CODE, staying", 1000},
    {"BM_SearchLongSelection/0", "search, 20,000 characters in one word", 1000},
    {"BM_SearchLongSelection/1", "search, 20,000 characters of words", 1000},
    {"BM_SelectLongText/0", "selection handler, one word (two searches)", 2000},
    {"BM_SelectLongText/1", "selection handler, words (two searches)", 2000},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: bench_coder FOLDER [benchmark options]\n");
    return 2;
  }
  g_folder = std::filesystem::absolute(argv[1]).lexically_normal().string();
  if (g_folder.back() != '/') g_folder += '/';
  argv[1] = argv[0];
  --argc;
  ++argv;
  benchmark::Initialize(&argc, argv);
  try {
    LoadProject();
  } catch (const std::exception& e) {
    Fail(e.what());
  }
  std::printf("%d respondents, %zu variables, %d categories\n", Respondents.Count(), Variables.size(),
              Categories.Count());
  coder::CoderSession session(g_window, g_dialogs);
  g_session = &session;
  GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bool met = true;
  std::printf("\nGoals (real time per call)\n");
  for (const Goal& g : kGoals) {
    auto it = reporter.microseconds.find(g.name);
    if (it == reporter.microseconds.end()) continue;
    const bool ok = it->second <= g.microseconds;
    met = met && ok;
    std::printf("  %-48s %12.3f us  goal <= %g us  %s\n", g.what, it->second, g.microseconds, ok ? "met" : "MISSED");
  }
  std::printf(met ? "Every goal met.\n" : "Some goals MISSED.\n");
  benchmark::Shutdown();
  return met ? 0 : 3;
}
