// Speed and memory of the coding engine on the project that gen_coding_project writes, each
// figure measured in this run and, where its goal is a ratio, against an external command
// run here as well:
//   ReadClassificationFile with the KeyWordIndex build, also of the file with a key word of
//   30,000 characters; SearchKeyWords with one and with two
//   words (median of single calls, the window a do-nothing fake);
//   ReadInputData (data and working file) against PSPP's DATA LIST FIXED of the same columns
//   and against wc -l, and its peak memory (a separate process: getrusage maxrss) against the
//   data file's size;
//   SaveWorkingFile against cp of a file of the same size followed by sync of the copy;
//   WriteFinalOutput with every answer coded against cp and sync of the same two files.
//
// Usage: bench_coding FOLDER [--runs N]
// (bench_coding --load-child FOLDER and --touch-child BYTES are its separate processes.)
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "coding/MessageSinks.h"
#include "coding/Categories.h"
#include "coding/CategoryWindow.h"
#include "coding/ClassificationReader.h"
#include "coding/CodingProject.h"
#include "coding/CodingWindow.h"
#include "coding/DataFiles.h"
#include "coding/FinalOutput.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include "EngineFakes.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

using bench::Fakes;

[[noreturn]] void Fail(const std::string& what, const Fakes& f) {
  std::fprintf(stderr, "bench_coding: %s\n", what.c_str());
  for (const auto& l : f.sink.errors) std::fprintf(stderr, "  %s\n", l.c_str());
  for (const auto& m : f.dialogs.messages) std::fprintf(stderr, "  %s\n", m.c_str());
  std::exit(1);
}

// ---- The project ----

std::string g_folder;  // ends in "/"

void OpenParameters(Fakes& f) {
  coding::ResetSessionState();
  coding::ProjectDir = g_folder;
  coding::ProjectName = "bench";
  if (!coding::ReadCodingParameters(f.window)) Fail("the coding parameters were rejected", f);
  coding::ParamsLoaded = true;
}

void OpenClassification(Fakes& f) {
  if (!coding::ReadClassificationFile(g_folder + "classification.z00", f.sink, f.categories))
    Fail("the classification was rejected", f);
  coding::ClassificationLoaded = true;
}

void OpenData(Fakes& f) {
  coding::DataFileName = "bench";
  coding::DataFileExt = ".dat";
  coding::ProjectDir = g_folder;
  if (!coding::ReadInputData(f.window)) Fail("the survey data were rejected", f);
  coding::DataLoaded = true;
}

long FileSize(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

// ---- External commands ----

struct ChildResult {
  double seconds = 0;
  long maxRssKb = 0;
  std::string out;
};

// Runs argv with stdout into a pipe (kept when keepOut) or /dev/null, stderr to /dev/null.
ChildResult Run(const std::vector<std::string>& args, bool keepOut = false) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  if (keepOut)
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
  else
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&fa, fds[0]);
  posix_spawn_file_actions_addclose(&fa, fds[1]);
  pid_t pid;
  auto t0 = Clock::now();
  int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  ::close(fds[1]);
  if (rc != 0) {
    ::close(fds[0]);
    throw std::runtime_error("cannot run " + args[0]);
  }
  ChildResult r;
  char buf[4096];
  ssize_t n;
  while ((n = ::read(fds[0], buf, sizeof buf)) > 0) r.out.append(buf, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  struct rusage ru;
  ::wait4(pid, &status, 0, &ru);
  r.seconds = Seconds(t0, Clock::now());
  r.maxRssKb = ru.ru_maxrss;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(args[0] + " failed" + (r.out.empty() ? "" : ": " + r.out));
  return r;
}

double MedianOfRuns(int runs, const std::function<double()>& once) {
  std::vector<double> t;
  for (int i = 0; i < runs; ++i) t.push_back(once());
  return Median(t);
}

std::string ExtractFolder(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

double TimeCommand(int runs, const std::vector<std::string>& args) {
  return MedianOfRuns(runs, [&] { return Run(args).seconds; });
}

// The yardstick of a save: cp of the files, then sync of the copies (the savers put their
// files on the disk before they report, as sync does).
double TimeCopyAndSync(int runs, const std::vector<std::string>& from, const std::vector<std::string>& to) {
  std::vector<std::string> cp = {"cp"}, sync = {"sync"};
  cp.insert(cp.end(), from.begin(), from.end());
  cp.push_back(from.size() == 1 ? to.front() : ExtractFolder(to.front()));  // several go into the folder
  sync.insert(sync.end(), to.begin(), to.end());
  return MedianOfRuns(runs, [&] { return Run(cp).seconds + Run(sync).seconds; });
}

double TimeCall(int runs, const std::function<void()>& call) {
  return MedianOfRuns(runs, [&] {
    auto t0 = Clock::now();
    call();
    return Seconds(t0, Clock::now());
  });
}

// ---- Report ----

void Figure(const char* what, double value, const char* unit) {
  std::printf("  %-58s %10.3f %s\n", what, value, unit);
}

bool g_allMet = true;

void Goal(const char* what, double value, double goal, const char* unit = "") {
  bool met = value <= goal;
  g_allMet = g_allMet && met;
  std::printf("  %-58s %10.3f%s  goal <= %g%s  %s\n", what, value, unit, goal, unit,
              met ? "met" : "MISSED");
}

// ---- Benchmarks ----

void BenchClassification(Fakes& f, int runs) {
  std::printf("Classification (%ld bytes)\n", FileSize(g_folder + "classification.z00"));
  double t = TimeCall(std::max(runs, 5), [&] { OpenClassification(f); });
  std::printf("  %d categories, %d keys, %zu key references\n", coding::Categories.Count(),
              coding::KeyWordIndex.Count(), coding::KeyWordIndex.RefCount());
  Goal("ReadClassificationFile with the KeyWordIndex, median", t, 1.0, " s");

  // The same file with one key word of 30,000 characters over continuation lines, each of
  // whose beginnings is a key.
  std::vector<std::string> lines = plat::ReadAllLines(g_folder + "classification.z00");
  for (auto& l : lines)
    if (l.rfind("#d=", 0) == 0) {
      const std::string part(75, 'k');
      l = "#d=[" + part;
      for (int i = 0; i < 400; ++i) l += "\r\n" + part;
      l += "]owy";
      break;
    }
  const std::string longStem = g_folder + "out/long-stem.z00";
  std::filesystem::create_directories(g_folder + "out");
  plat::WriteAllLines(longStem, lines);
  double tl = TimeCall(std::max(runs, 5), [&] {
    if (!coding::ReadClassificationFile(longStem, f.sink, f.categories)) Fail("the long key word was rejected", f);
  });
  std::printf("  with a key word of 30,000 characters: %d keys, %zu bytes of key text\n", coding::KeyWordIndex.Count(),
              coding::KeyWordIndex.TextBytes());
  Goal("ReadClassificationFile of it, median", tl, 0.5, " s");
  OpenClassification(f);
}

void BenchSearch(Fakes& f) {
  std::vector<std::string> one, two;
  for (const auto& line : plat::ReadAllLines(g_folder + "queries.txt")) {
    if (line.size() < 3 || line[1] != '\t') continue;
    (line[0] == '1' ? one : two).push_back(line.substr(2));
  }
  std::printf("Key-word search (%zu one-word and %zu two-word queries, 20 calls each)\n",
              one.size(), two.size());
  for (int words = 1; words <= 2; ++words) {
    const auto& queries = words == 1 ? one : two;
    std::vector<double> us;
    size_t listed = 0;
    for (const auto& q : queries) {
      for (int i = 0; i < 20; ++i) {
        auto t0 = Clock::now();
        coding::SearchKeyWords(q, f.categories);
        us.push_back(Seconds(t0, Clock::now()) * 1e6);
      }
      listed += coding::PreSelected.size();
    }
    std::printf(
        "  %s: on average %.1f categories listed\n", words == 1 ? "one word" : "two words",
        queries.empty() ? 0.0 : static_cast<double>(listed) / static_cast<double>(queries.size()));
    Goal(words == 1 ? "SearchKeyWords, one word, median" : "SearchKeyWords, two words, median",
         Median(us), 50, " us");
  }
}

// Resident memory now, in KiB (maxrss would give the classification read's peak instead).
long ResidentKb() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// The separate process: loads the project and writes the load's time and the resident memory
// before the load; the parent takes the peak from wait4.
int LoadChild() {
  Fakes f;
  OpenParameters(f);
  OpenClassification(f);
  long before = ResidentKb();
  auto t0 = Clock::now();
  OpenData(f);
  double t = Seconds(t0, Clock::now());
  std::printf("%.6f %ld %d\n", t, before, coding::Respondents.Count());
  std::fflush(stdout);
  std::_Exit(0);  // the figures are out; freeing a million respondents is not part of them
}

// The other separate process: the time to take and first touch as many bytes of fresh memory
// as the load keeps, which no way of holding the records avoids.
int TouchChild(const char* bytesText) {
  const size_t bytes = std::strtoull(bytesText, nullptr, 10);
  auto t0 = Clock::now();
  std::vector<char*> blocks;
  constexpr size_t block = size_t{4} << 20;
  for (size_t done = 0; done < bytes; done += block) {
    char* b = static_cast<char*>(std::malloc(block));
    if (!b) return 1;
    for (size_t i = 0; i < block; i += 4096) b[i] = 1;
    blocks.push_back(b);
  }
  std::printf("%.6f\n", Seconds(t0, Clock::now()));
  std::fflush(stdout);
  std::_Exit(0);
}

std::string SelfPath() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) throw std::runtime_error("cannot find this program's file");
  return std::string(buf, static_cast<size_t>(n));
}

void BenchLoad(int runs) {
  const std::string data = g_folder + "bench.dat";
  const long dataSize = FileSize(data), workSize = FileSize(g_folder + "bench.zda");
  std::printf("Survey data: %s, %ld bytes, working file %ld bytes\n", data.c_str(), dataSize,
              workSize);
  Run({"cat", data, g_folder + "bench.zda"});  // into the page cache, as for every command below
  std::vector<double> times;
  long peakKb = 0, beforeKb = 0;
  int records = 0;
  for (int i = 0; i < runs; ++i) {
    ChildResult r = Run({SelfPath(), "--load-child", g_folder}, true);
    double t = 0;
    if (std::sscanf(r.out.c_str(), "%lf %ld %d", &t, &beforeKb, &records) != 3)
      throw std::runtime_error("the load process wrote: " + r.out);
    times.push_back(t);
    peakKb = std::max(peakKb, r.maxRssKb);
  }
  double load = Median(times);
  double peak = static_cast<double>(peakKb) * 1024,
         grown = static_cast<double>(peakKb - beforeKb) * 1024;
  double pspp = TimeCommand(runs, {"pspp", g_folder + "read_data.sps"});
  double wc = TimeCommand(runs, {"wc", "-l", data});
  double touch = MedianOfRuns(runs, [&] {
    ChildResult r =
        Run({SelfPath(), "--touch-child", std::to_string(static_cast<long>(grown))}, true);
    return std::atof(r.out.c_str());
  });
  std::printf("  %d records loaded\n", records);
  Figure("ReadInputData (data and working file), median", load, "s");
  Figure("  reference: first touch of as much fresh memory, 4 KB pages", touch, "s");
  Figure("PSPP DATA LIST FIXED of the same columns, both files, median", pspp, "s");
  Figure("wc -l of the data file, median", wc, "s");
  Goal("ReadInputData / PSPP", load / pspp, 0.1);
  std::printf("  %-58s %10.1f   (reference)\n", "ReadInputData / wc -l", load / wc);
  Figure("peak memory of the process (maxrss)", peak / 1e6, "MB");
  Figure("of which the load (maxrss minus resident before the load)", grown / 1e6, "MB");
  Goal("load's peak memory / data file size", grown / static_cast<double>(dataSize), 1.5);
  std::printf("  %-58s %10.3f   (whole process, for reference)\n", "process peak / data file size",
              peak / static_cast<double>(dataSize));
}

void BenchWrite(Fakes& f, int runs) {
  OpenData(f);
  const std::string out = g_folder + "out/";
  std::filesystem::create_directories(out);
  coding::ProjectDir = out;  // the writers put their files here, beside the copies of cp

  runs = std::max(runs, 7);  // sub-second figures: more runs steady their medians
  std::printf("Working file (%d respondents, %d runs)\n", coding::Respondents.Count(), runs);
  double save = TimeCall(runs, [&] { coding::SaveWorkingFile(f.window); });
  double cpWork = TimeCopyAndSync(runs, {g_folder + "bench.zda"}, {out + "cp.zda"});
  std::printf("  written %ld bytes, the copied file %ld bytes\n", FileSize(out + "bench.zda"),
              FileSize(out + "cp.zda"));
  Figure("SaveWorkingFile, median", save, "s");
  Figure("cp of a file of the same size, then sync of the copy, median", cpWork, "s");
  Goal("SaveWorkingFile / (cp + sync)", save / cpWork, 3);

  int32_t respondents, applicable, notCoded;
  coding::CountCases(respondents, applicable, notCoded);
  std::printf("Final output (%d applicable answers, %d not coded)\n", applicable, notCoded);
  double write = TimeCall(runs, [&] { coding::WriteFinalOutput(f.window); });
  std::printf("  %s\n", f.sink.lastReport.c_str());
  const long asc = FileSize(out + "bench.asc"), sps = FileSize(out + "bench.sps");
  std::filesystem::create_directories(out + "cp");
  double cpOut = TimeCopyAndSync(runs, {out + "bench.asc", out + "bench.sps"}, {out + "cp/bench.asc", out + "cp/bench.sps"});
  std::printf("  written %ld bytes of data and %ld bytes of syntax\n", asc, sps);
  Figure("WriteFinalOutput, median", write, "s");
  Figure("cp of the two output files, then sync of the copies, median", cpOut, "s");
  Goal("WriteFinalOutput / (cp + sync)", write / cpOut, 3);
}

volatile size_t g_sink;  // keeps the timed calls' results alive

// Not goals: the parts of the figures above, to show where their time goes.
void BenchParts(Fakes& f) {
  std::printf("Where the time goes (one run each, in this process, whose heap is warm)\n");
  const std::string data = g_folder + "bench.dat";
  auto readLines = [&](const std::function<void(const std::string&)>& each) {
    plat::TextReader in(data);
    std::string line;
    while (in.ReadLine(line)) each(line);
  };
  double lines = TimeCall(1, [&] { readLines([](const std::string& l) { g_sink = l.size(); }); });
  coding::ProjectDir = g_folder;
  double records = TimeCall(1, [&] {
    coding::Respondents.Clear();
    readLines([](const std::string& l) { coding::Respondents.AddRecord(l); });
  });
  double backup = TimeCall(1, [] { coding::BackupWorkingFile(); });
  double overlay = TimeCall(1, [&] { coding::ReadWorkingFile(coding::WorkingFileRead, f.window); });
  Figure("load: reading the data file's lines (TextReader)", lines, "s");
  Figure("load: TRespondentList::AddRecord of every record", records - lines, "s");
  Figure("load: BackupWorkingFile", backup, "s");
  Figure("load: ReadWorkingFile less the backup", overlay - backup, "s");

  // The written files' own lines through the atomic writer: the platform's part of the two
  // writers, the rest being the engine's.
  auto rewrite = [](const std::string& from, const std::string& to) {
    const std::vector<std::string> lines = plat::ReadAllLines(from);
    return TimeCall(1, [&] {
      plat::AtomicTextFile out(to);
      for (const auto& l : lines) out.WriteLine(l);
      out.Commit();
    });
  };
  const std::string out = g_folder + "out/";
  Figure("save: the working file's lines through AtomicTextFile", rewrite(out + "bench.zda", out + "lines.zda"), "s");
  Figure("output: the data file's lines through AtomicTextFile", rewrite(out + "bench.asc", out + "lines.asc"), "s");
}

int Usage() {
  std::fprintf(stderr, "usage: bench_coding FOLDER [--runs N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 3 && std::strcmp(argv[1], "--touch-child") == 0) return TouchChild(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--load-child") == 0) {
      g_folder = argv[2];
      return LoadChild();
    }
    if (argc != 2 && argc != 4) return Usage();
    int runs = 3;
    if (argc == 4) {
      if (std::strcmp(argv[2], "--runs") != 0 || (runs = std::atoi(argv[3])) < 1) return Usage();
    }
    g_folder = std::filesystem::absolute(argv[1]).lexically_normal().string();
    if (g_folder.back() != '/') g_folder += '/';

    Fakes f;
    OpenParameters(f);
    BenchClassification(f, runs);
    BenchSearch(f);
    BenchLoad(runs);
    BenchWrite(f, runs);
    BenchParts(f);
    std::printf(g_allMet ? "Every goal met.\n" : "Some goals MISSED.\n");
    return g_allMet ? 0 : 3;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_coding: %s\n", e.what());
    return 1;
  }
}
