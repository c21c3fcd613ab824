// Speed of the index builder's classification engine on the file of gen_classification:
// reading with every check, rebuilding the word index, adding a key word everywhere it
// applies followed by the rebuild, the word-index look-ups, the read-back check before a
// save, and writing the next version beside cp and sync of that file.
//
// Usage: bench_classification FILE [benchmark options]
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "classification/ClassificationModel.h"
#include "classification/ClassificationReader.h"
#include "classification/ClassificationWriter.h"
#include "classification/IndexWindow.h"
#include "classification/NextVersionCheck.h"
#include "classification/WordIndex.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

namespace {

using namespace classification;

class NoWindow : public IndexWindow {
 public:
  void ClearErrorPage() override {}
  void AppendErrorLine(const std::string&) override {}
  void ShowPanel(Panel) override {}
  void SetTabVisible(Tab, bool) override {}
  void ActivateTab(Tab) override {}
  void SetWordIndexRows(const std::vector<std::string>& rows) override { rowCount = rows.size(); }
  void SetWordIndexCaption(const std::string&) override {}
  void AppendKeyWordRow(int, const std::string&) override {}
  size_t rowCount = 0;
};

class QuietDialogs : public plat::IDialogs {
 public:
  plat::MsgAnswer MessageBox(const std::string&, const std::string&, plat::MsgButtons) override {
    return plat::MsgAnswer::Ok;
  }
  bool OpenFile(const std::string&, const std::string&, const std::string&, std::string&) override {
    return false;
  }
};

std::string g_file;
std::string g_folder;
NoWindow g_window;
QuietDialogs g_dialogs;
// The key word added everywhere: a stem that begins words in about a tenth of the categories.
const std::string kKeyWord = "ka";

void Read() {
  BaseName = g_folder + "bench";
  Version = 0;
  if (!ReadClassification(g_file, g_window, g_dialogs)) {
    std::fprintf(stderr, "bench_classification: the file was rejected:\n");
    for (const auto& e : ClassificationErrors) std::fprintf(stderr, "  %s\n", e.c_str());
    std::exit(1);
  }
}

void BM_ReadClassification(benchmark::State& state) {
  for (auto _ : state) Read();
  state.counters["categories"] = Categories.Count();
}

void BM_RebuildWordIndex(benchmark::State& state) {
  Read();
  RebuildWordIndex(g_window);
  for (auto _ : state) RebuildWordIndex(g_window);
  state.counters["entries"] = WordIndex.Count();
}

void BM_AddKeyWordWhereItAppliesAndRebuild(benchmark::State& state) {
  Read();
  RebuildWordIndex(g_window);
  std::vector<std::string> saved;
  for (const auto& e : Categories) saved.push_back(e.object->Description);
  int changed = 0;
  for (auto _ : state) {
    changed = 0;
    for (const auto& e : Categories) {
      TKatZaw& c = *e.object;
      if (c.IsLowest && c.KeyWordApplies(kKeyWord) && c.AddKeyWord(kKeyWord)) ++changed;
    }
    RebuildWordIndex(g_window);
    state.PauseTiming();
    for (int i = 0; i < Categories.Count(); ++i) {
      TKatZaw& c = *Categories.Objects(i);
      if (c.Description == saved[i]) continue;
      c.Description = saved[i];
      c.SplitDescription();
      std::string bad;
      c.CheckKeyWords(bad);
    }
    state.ResumeTiming();
  }
  state.counters["changed"] = changed;
}

// The word-index look-ups of the add and clear buttons, on the whole index: a word at its
// end, and one that no entry begins with, which the beginning look-up reads to the end for.
void BM_FindWordIndexEntry(benchmark::State& state) {
  Read();
  RebuildWordIndex(g_window);
  const std::string last = WordIndex.Strings(WordIndex.Count() - 1);
  for (auto _ : state) benchmark::DoNotOptimize(FindWordIndexEntry(last));
  state.counters["entries"] = WordIndex.Count();
}

void BM_FindWordIndexPrefixNotThere(benchmark::State& state) {
  Read();
  RebuildWordIndex(g_window);
  for (auto _ : state) benchmark::DoNotOptimize(FindWordIndexPrefix("[none of them]"));
  state.counters["entries"] = WordIndex.Count();
}

void BM_CheckNextVersion(benchmark::State& state) {
  Read();
  for (auto _ : state)
    if (!CheckNextVersion().Refusal.empty()) state.SkipWithError("the file would not read back");
}

void BM_WriteClassification(benchmark::State& state) {
  Read();
  const std::string out = g_folder + "bench.z01";
  for (auto _ : state) WriteClassification(out, g_dialogs);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(out));
}

// The yardstick of a save: cp of the written file, then sync of the copy, since the writer
// too puts its file on the disk before it reports.
void BM_CpAndSyncOfTheWrittenFile(benchmark::State& state) {
  Read();
  const std::string out = g_folder + "bench.z01";
  WriteClassification(out, g_dialogs);
  const std::string copy = g_folder + "bench.copy";
  const std::string cmd = "cp '" + out + "' '" + copy + "' && sync '" + copy + "'";
  for (auto _ : state)
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("cp or sync failed");
}

// For reference: the same bytes copied inside the process (read, write to a temporary file,
// flush it to disk, rename), without the start of the programs that cp and sync cost.
void BM_CopyInProcess(benchmark::State& state) {
  Read();
  const std::string out = g_folder + "bench.z01";
  WriteClassification(out, g_dialogs);
  for (auto _ : state) plat::CopyFile(out, g_folder + "bench.copy");
}

}  // namespace

BENCHMARK(BM_ReadClassification)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_RebuildWordIndex)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(BM_AddKeyWordWhereItAppliesAndRebuild)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(BM_FindWordIndexEntry)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_FindWordIndexPrefixNotThere)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_CheckNextVersion)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_WriteClassification)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_CpAndSyncOfTheWrittenFile)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_CopyInProcess)->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_classification FILE [benchmark options]\n");
    return 2;
  }
  g_file = argv[1];
  g_folder = std::filesystem::absolute(g_file).parent_path().string() + "/";
  // The first read of a run also meets every word for the first time.
  auto t0 = std::chrono::steady_clock::now();
  Read();
  auto t1 = std::chrono::steady_clock::now();
  RebuildWordIndex(g_window);
  auto t2 = std::chrono::steady_clock::now();
  auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
  size_t words = 0;
  for (const auto& e : Categories) words += e.object->Words.Count();
  std::printf(
      "first read of the run: %.1f ms; first word-index build: %.1f ms "
      "(%d categories, %zu words per category summed, %d index entries)\n",
      ms(t1 - t0), ms(t2 - t1), Categories.Count(), words, WordIndex.Count());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
