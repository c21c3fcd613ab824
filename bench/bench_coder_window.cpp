// Speed of the coder's window (Qt, offscreen) on the project that gen_coding_project writes,
// each figure with what the user waits for, painting included:
//   Open project through the window (the three steps, the chooser filled, the first case
//   shown) against the engine's own three readers, each in a fresh process;
//   the chooser refilled after a change of the first option (a click on the options page);
//   one coding action (CODE) with the move to the next case and its display, in the first two
//   navigation modes;
//   one letter typed into the first key word that makes it a key of 2,000 categories, the
//   list shown;
//   and, without a goal, the chooser's drop-down list opened on every respondent.
// The classification is the project's own with the key word [robotnik] added to the first
// 2,000 descriptions; the actions work on a copy of the project without its working file, so
// that every answer is still to be coded.
//
// Usage: bench_coder_window FOLDER [--runs N] [Google Benchmark options]
// (bench_coder_window --open-child FOLDER engine|window is its separate process.)
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EngineFakes.h"
#include "coder/Controls.h"
#include "coder/GivenAnswers.h"
#include "coder/Unit01.h"
#include "coding/Categories.h"
#include "coding/ClassificationReader.h"
#include "coding/CodingProject.h"
#include "coding/DataFiles.h"
#include "coding/ListedRespondents.h"
#include "platform/TextFile.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kWideWord = "robotnik";
constexpr int kWideCategories = 2000;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "bench_coder_window: %s\n", what.c_str());
  std::exit(1);
}

// ---- The benchmark's folders ----

std::string g_project;  // the generated project, ending in "/"
std::string g_work;     // FOLDER/window/
std::string OpenFolder() { return g_work + "open/"; }
std::string UncodedFolder() { return g_work + "uncoded/"; }

// The project's classification with the wide key word at the head of the first descriptions.
void WriteWideClassification(const std::string& path) {
  std::vector<std::string> lines = plat::ReadAllLines(g_project + "classification.z00");
  int marked = 0;
  for (std::string& line : lines)
    if (marked < kWideCategories && line.rfind("#d=", 0) == 0) {
      line.insert(3, std::string("[") + kWideWord + "] ");
      ++marked;
    }
  if (marked < kWideCategories) Fail("the classification has fewer descriptions than wanted");
  plat::WriteAllLines(path, lines);
}

void Link(const std::string& name, const std::string& folder) {
  std::error_code ec;
  fs::remove(folder + name, ec);
  fs::create_symlink(g_project + name, folder + name);
}

void PrepareFolders() {
  for (const std::string& folder : {OpenFolder(), UncodedFolder()}) {
    fs::create_directories(folder);
    Link("bench.zpa", folder);
    Link("bench.dat", folder);
  }
  Link("bench.zda", OpenFolder());
  std::error_code ec;
  fs::remove(UncodedFolder() + "bench.zda", ec);
  WriteWideClassification(OpenFolder() + "wide.clf");
  fs::remove(UncodedFolder() + "wide.clf", ec);
  fs::copy_file(OpenFolder() + "wide.clf", UncodedFolder() + "wide.clf");
}

// ---- The window, its file dialogs answered with the project's files ----

struct Window {
  explicit Window(const std::string& folder) : form(dialogs) {
    dialogs.files = {folder + "bench.zpa", folder + "wide.clf", folder + "bench.dat"};
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) Fail("the window was not shown");
  }
  void Open() {
    form.mainMenuDane->trigger();
    QApplication::processEvents();
    if (!coding::DataLoaded) {
      std::string why;
      for (const std::string& m : dialogs.messages) why += "\n  " + m;
      for (const std::string& e : form.Memo2->Lines()) why += "\n  " + e;
      Fail("the project did not open" + why);
    }
  }
  coder::GivenAnswers dialogs;
  coder::TForm1 form;
};

// ---- Opening: the window against the engine, each in a fresh process ----

int OpenChild(const std::string& folder, const std::string& what, int argc, char** argv) {
  if (what == "engine") {
    bench::Fakes f;
    coding::ResetSessionState();
    const auto t0 = Clock::now();
    coding::ProjectDir = folder;
    coding::ProjectName = "bench";
    const bool ok = coding::ReadCodingParameters(f.window) &&
                    coding::ReadClassificationFile(folder + "wide.clf", f.sink, f.categories) &&
                    ((coding::DataFileName = "bench"), (coding::DataFileExt = ".dat"), coding::ReadInputData(f.window));
    const double t = Seconds(t0, Clock::now());
    if (!ok) Fail("the engine did not read the project");
    std::printf("%.6f\n", t);
  } else {
    QApplication app(argc, argv);
    Window w(folder);
    const auto t0 = Clock::now();
    w.Open();
    const double t = Seconds(t0, Clock::now());
    if (w.form.ComboBox1->count() != coding::ListedRespondents.Count()) Fail("the chooser was not filled");
    std::printf("%.6f\n", t);
  }
  std::fflush(stdout);
  std::_Exit(0);  // freeing a million respondents is no part of the figure
}

std::string SelfPath() {
  char buf[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) Fail("cannot find this program's file");
  return std::string(buf, static_cast<size_t>(n));
}

double RunOpenChild(const std::string& what) {
  const std::string command = "'" + SelfPath() + "' --open-child '" + OpenFolder() + "' " + what;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) Fail("cannot start " + command);
  double seconds = -1;
  if (std::fscanf(pipe, "%lf", &seconds) != 1) seconds = -1;
  if (::pclose(pipe) != 0 || seconds < 0) Fail("the " + what + " process failed");
  return seconds;
}

// ---- What the user does in the opened window ----

Window* g_window = nullptr;
std::map<std::string, std::vector<double>> g_times;  // seconds of each call, by figure

// Each iteration: prepare (not timed), then the user's action and the painting it causes.
// action returns false when it did not do what it should.
template <class Prepare, class Action>
void Timed(benchmark::State& state, const std::string& figure, Prepare&& prepare, Action&& action) {
  std::vector<double>& times = g_times[figure];
  for (auto _ : state) {
    prepare();
    QApplication::processEvents();
    const auto t0 = Clock::now();
    const bool ok = action();
    QApplication::processEvents();
    const double t = Seconds(t0, Clock::now());
    state.SetIterationTime(t);
    times.push_back(t);
    if (!ok) {
      state.SkipWithError((figure + ": the action did not do its work").c_str());
      break;
    }
  }
}

void ClickItem(coder::TRadioGroup* group, int item) {
  QAbstractButton* button = group->Buttons()[item];
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void BM_RefillChooser(benchmark::State& state) {
  coder::TForm1& form = g_window->form;
  form.mainMenuOpcje->trigger();
  Timed(
      state, "refill", [] {},
      [&] {
        const int item = 1 - coding::ShowNotApplicable;
        ClickItem(form.RadioGroup1, item);
        return coding::ShowNotApplicable == item && form.ComboBox1->count() == coding::ListedRespondents.Count();
      });
  form.mainMenuKodowanie->trigger();
}
BENCHMARK(BM_RefillChooser)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_CodeAndShowNextCase(benchmark::State& state) {
  coder::TForm1& form = g_window->form;
  form.mainMenuOpcje->trigger();
  ClickItem(form.RadioGroup2, static_cast<int>(state.range(0)));
  form.mainMenuKodowanie->trigger();
  int32_t category = 0, record = 0, variable = 0;
  Timed(
      state, "code" + std::to_string(state.range(0)),
      [&] {
        coding::SelectedCategory = 1 + (category++ % 5000);  // chosen beforehand, as by a click
        record = coding::CurrentRecord;
        variable = coding::CurrentOccupation;
      },
      [&] {
        QTest::mouseClick(form.BitBtn5, Qt::LeftButton);
        return record != coding::CurrentRecord || variable != coding::CurrentOccupation;
      });
}
BENCHMARK(BM_CodeAndShowNextCase)->Arg(0)->Arg(1)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_TypeLetterOfWideKeyWord(benchmark::State& state) {
  coder::TForm1& form = g_window->form;
  const std::string word = kWideWord;
  form.Edit1->setFocus();
  Timed(
      state, "type", [&] { form.SetEdit1Text(word.substr(0, word.size() - 1)); },
      [&] {
        QTest::keyClick(form.Edit1, word.back());
        return form.PreSelectedModel->rowCount() == kWideCategories;
      });
}
BENCHMARK(BM_TypeLetterOfWideKeyWord)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

// No goal of its own: the drop-down list of a million entries opens without measuring them.
void BM_OpenChooserList(benchmark::State& state) {
  coder::TForm1& form = g_window->form;
  Timed(
      state, "popup", [&] { form.ComboBox1->hidePopup(); },
      [&] {
        form.ComboBox1->showPopup();
        return form.ComboBox1->view()->isVisible();
      });
  form.ComboBox1->hidePopup();
}
BENCHMARK(BM_OpenChooserList)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

struct Goal {
  const char* what;
  const char* name;
  double limit;  // seconds
};

bool Report(const Goal& g, double measured) {
  const bool ok = measured <= g.limit;
  std::printf("  %-62s %9.1f ms  goal <= %6.1f ms  %s\n", g.what, measured * 1e3, g.limit * 1e3, ok ? "met" : "MISSED");
  return ok;
}

int Usage() {
  std::fprintf(stderr, "usage: bench_coder_window FOLDER [--runs N] [benchmark options]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 4 && std::strcmp(argv[1], "--open-child") == 0) return OpenChild(argv[2], argv[3], argc, argv);
  if (argc < 2 || argv[1][0] == '-') return Usage();
  int runs = 3;
  std::vector<char*> rest = {argv[0]};
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else {
      rest.push_back(argv[i]);
    }
  }
  g_project = fs::absolute(argv[1]).lexically_normal().string();
  if (g_project.back() != '/') g_project += '/';
  g_work = g_project + "window/";
  PrepareFolders();

  bool met = true;
  std::printf("Open project on %s (%d runs each, fresh processes, medians)\n", g_project.c_str(), runs);
  std::vector<double> engine, window;
  // Each goes first in every other pair: the first of a pair meets the memory the last one left.
  for (int i = 0; i < runs; ++i) {
    if (i % 2 == 0) engine.push_back(RunOpenChild("engine"));
    window.push_back(RunOpenChild("window"));
    if (i % 2 == 1) engine.push_back(RunOpenChild("engine"));
  }
  const double e = Median(engine), w = Median(window);
  std::printf("  %-62s %9.3f s\n", "the engine's three readers", e);
  std::printf("  %-62s %9.3f s\n", "Open project in the window, first case shown", w);
  const bool openOk = w <= 1.5 * e;
  std::printf("  %-62s %9.2f     goal <= 1.5      %s\n", "window / engine", w / e, openOk ? "met" : "MISSED");
  met = met && openOk;

  int benchArgc = static_cast<int>(rest.size());
  benchmark::Initialize(&benchArgc, rest.data());
  QApplication app(benchArgc, rest.data());
  Window opened(UncodedFolder());
  opened.Open();
  g_window = &opened;
  std::printf("%d respondents, %zu variables, %d categories\n", coding::Respondents.Count(), coding::Variables.size(),
              coding::Categories.Count());
  benchmark::RunSpecifiedBenchmarks();

  const Goal goals[] = {
      {"chooser refilled after a change of the first option", "refill", 0.100},
      {"CODE with the move and the next case shown, mode 0", "code0", 0.020},
      {"CODE with the move and the next case shown, mode 1", "code1", 0.020},
      {"one letter of a key word of 2,000 categories, list shown", "type", 0.030},
  };
  std::printf("\nGoals (median of the calls)\n");
  for (const Goal& g : goals) {
    const auto it = g_times.find(g.name);
    if (it == g_times.end() || it->second.empty()) {
      std::printf("  %-62s not measured\n", g.what);
      met = false;
      continue;
    }
    met = Report(g, Median(it->second)) && met;
  }
  if (const auto it = g_times.find("popup"); it != g_times.end())
    std::printf("  %-62s %9.1f ms  (no goal)\n", "the chooser's drop-down list opened", Median(it->second) * 1e3);
  std::printf(met ? "Every goal met.\n" : "Some goals MISSED.\n");
  benchmark::Shutdown();
  std::fflush(stdout);
  std::_Exit(met ? 0 : 3);
}
