// Every save that replaces a file, killed at random moments and made to fail: the file then
// holds its old or its new content in full, a failed save leaves the old file and no temporary
// file and says so, and the next save clears what a killed one left.
//
// A saver is one row of the table: how to build the state it saves from, the save itself and
// the files it replaces.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "classification/ClassificationModel.h"
#include "classification/ClassificationReader.h"
#include "classification/ClassificationWriter.h"
#include "classification/FakeIndexWindow.h"
#include "classification/PrintListing.h"
#include "coder/CoderSession.h"
#include "coder/FakeCoderWindow.h"
#include "coding/CodingProject.h"
#include "coding/DataFiles.h"
#include "coding/FinalOutput.h"
#include "coding/output_Fixtures.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

namespace {

using testing_support::TempDir;
using Clock = std::chrono::steady_clock;

// Answers every box; a child process must not fail a test from inside.
class AnyDialogs : public plat::IDialogs {
 public:
  plat::MsgAnswer MessageBox(const std::string&, const std::string&, plat::MsgButtons) override {
    return plat::MsgAnswer::Ok;
  }
  bool OpenFile(const std::string&, const std::string&, const std::string&, std::string&) override {
    return false;
  }
};

struct Saver {
  const char* name;
  // Builds, in this process, the state whose save writes into folder (ending in "/").
  std::function<void(const std::string& folder)> prepare;
  std::function<void()> save;
  std::vector<std::string> files;  // the names in the folder that a save replaces
  // Points the save at another folder; empty where the files cannot lie elsewhere.
  std::function<void(const std::string& folder)> relocate;
  // For files named after the moment of the save: moves the next save to a later moment and
  // returns the names it then writes. Empty for files that keep their names.
  std::function<std::vector<std::string>()> later = nullptr;
};

// ---- The coding engine's state: a project of many respondents, each answer coded ----

output_test::TestWindow& CoderWindow() {
  static output_test::TestWindow w;
  return w;
}

void CodingProject(const std::string& folder) {
  output_test::BuildExample22(folder);
  // About a megabyte, so that a save takes long enough to be killed in the middle.
  const size_t n = coding::Respondents.size();
  for (size_t copy = 0; copy < 8000; ++copy)
    for (size_t i = 0; i < n; ++i) {
      const coding::TOsoba& from = coding::Respondents[i];
      coding::TOsoba& to = coding::Respondents.AddRecord(from.Record());
      for (size_t k = 0; k < from.Occupations.size(); ++k) to.Occupations[k] = from.Occupations[k];
      to.UpdateHasApplicable();
    }
}

void MoveProject(const std::string& folder) { coding::ProjectDir = folder; }

// ---- The index builder's state: a classification with long descriptions ----

std::string g_folder;

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<std::string> LongClassification() {
  std::vector<std::string> lines = classification_testing::ValidClassification();
  std::string text;
  for (int i = 0; i < 120; ++i) text += "slowo" + std::to_string(i) + (i % 9 ? " " : ", [klucz]owy; ");
  for (auto& l : lines)
    if (l.rfind("#d=opis ", 0) == 0) l += " " + text;
  return lines;
}

void ReadModel(const std::vector<std::string>& lines, const std::string& folder) {
  g_folder = folder;
  TempDir scratch;
  scratch.Write("klas.z07", testing_support::CrLf(lines));
  classification_testing::FakeIndexWindow w;
  AnyDialogs d;
  classification::BaseName = scratch.File("klas");
  classification::Version = 7;
  if (!classification::ReadClassification(scratch.File("klas.z07"), w, d))
    throw std::runtime_error("the classification to save was rejected");
  classification::BaseName = folder + "klas";
}

// A version file full of faults, whose reading writes a long error listing.
void FaultyVersion(const std::string& folder) {
  g_folder = folder;
  std::vector<std::string> lines = classification_testing::ValidClassification();
  for (int i = 0; i < 3000; ++i) lines.push_back("#n=");
  WriteBytes(folder + "klas.z07", testing_support::CrLf(lines));
  classification::BaseName = folder + "klas";
  classification::Version = 7;
}

void ReadFaultyVersion() {
  classification_testing::FakeIndexWindow w;
  AnyDialogs d;
  classification::ReadClassification(g_folder + "klas.z07", w, d);
}

// ---- The coder's window: its notepad and its report page ----

struct CoderUi {
  coder_test::FakeCoderWindow window;
  AnyDialogs dialogs;
  coder::CoderSession session{window, dialogs};
  std::vector<std::string> reportPage;  // the page each save of the report starts from
};

CoderUi& Coder() {
  static CoderUi ui;
  return ui;
}

std::vector<std::string> ManyLines(const std::string& what) {
  std::vector<std::string> lines;
  for (int i = 0; i < 20000; ++i) lines.push_back(what + " line " + std::to_string(i) + ", some words of it");
  return lines;
}

void CoderPages(const std::string& folder) {
  coding::ResetSessionState();
  coding::Respondents.Clear();
  coding::ProjectDir = folder;
  coding::DataFileName = "proj";
  plat::SetClock([] { return plat::EncodeDateTime({2009, 3, 5, 14, 3, 7, 0}); });
  coding::SessionStart = plat::Now();
  Coder().window.notepad = ManyLines("notepad");
  Coder().reportPage = ManyLines("report");
}

void SaveReport() {
  Coder().window.sink.ReportLines = Coder().reportPage;
  Coder().session.FinishSessionReport();
}

std::vector<std::string> ReportAMinuteLater() {
  plat::SetClock([] { return plat::EncodeDateTime({2009, 3, 5, 14, 4, 2, 0}); });
  return {"200903051404.zre"};
}

const std::vector<Saver>& Savers() {
  static const std::vector<Saver> savers = {
      {"WorkingFile", CodingProject, [] { coding::SaveWorkingFile(CoderWindow().window); }, {"proj.zda"},
       MoveProject},
      {"WorkingFileBackup",
       [](const std::string& folder) {
         CodingProject(folder);
         coding::SaveWorkingFile(CoderWindow().window);
       },
       [] { coding::BackupWorkingFile(); }, {"proj.~zd"}, nullptr},
      {"FinalOutputAndCommandFile", CodingProject, [] { coding::WriteFinalOutput(CoderWindow().window); },
       {"proj.asc", "proj.sps"}, MoveProject},
      {"ClassificationVersion", [](const std::string& folder) { ReadModel(LongClassification(), folder); },
       [] {
         AnyDialogs d;
         classification::WriteClassification(g_folder + "klas.z08", d);
       },
       {"klas.z08"}, [](const std::string& folder) { g_folder = folder; }},
      {"ErrorListing", FaultyVersion, ReadFaultyVersion, {"klas.i07"},
       [](const std::string& folder) { classification::BaseName = folder + "klas"; }},
      {"PrintListing", [](const std::string& folder) { ReadModel(LongClassification(), folder); },
       [] {
         AnyDialogs d;
         classification::WritePrintListing(d, g_folder);
       },
       {classification::PrintListingFileName}, [](const std::string& folder) { g_folder = folder; }},
      {"Notepad", CoderPages, [] { Coder().session.SaveNotepad(); }, {"proj.zno"}, MoveProject},
      {"SessionReport", CoderPages, SaveReport, {"200903051403.zre"}, MoveProject, ReportAMinuteLater},
  };
  return savers;
}

void PrintTo(const Saver& saver, std::ostream* os) { *os << saver.name; }

class SaveSafety : public ::testing::TestWithParam<Saver> {
 protected:
  void SetUp() override {
    GetParam().prepare(dir.Path());
    for (const std::string& name : GetParam().files) {
      ASSERT_FALSE(dir.Exists(name)) << name;
      old.push_back("earlier content of " + name + "\r\n");
    }
  }
  void WriteOld() {
    for (size_t i = 0; i < old.size(); ++i) {
      std::string path = dir.File(GetParam().files[i]);
      ::chmod(path.c_str(), 0644);
      dir.Write(GetParam().files[i], old[i]);
    }
  }
  std::vector<std::string> Contents() {
    std::vector<std::string> c;
    for (const std::string& name : GetParam().files) c.push_back(dir.Exists(name) ? dir.Read(name) : "(missing)");
    return c;
  }
  // The save runs in place of each old file; the error it raises, or none.
  std::string SaveHere() {
    try {
      GetParam().save();
    } catch (const plat::IOError& e) {
      return e.what();
    }
    return std::string();
  }

  TempDir dir;
  std::vector<std::string> old;
};

class SaveRenamed : public SaveSafety {};

TEST_P(SaveSafety, AKillAtAnyMomentLeavesTheOldOrTheNewContentInFull) {
  const Saver& saver = GetParam();
  ASSERT_EQ(SaveHere(), "");
  const std::vector<std::string> fresh = Contents();
  WriteOld();
  const std::vector<std::string> names = dir.Names();

  // Each round: the child says it starts, saves and ends; the parent kills it at a random
  // moment, of up to a few times as long as a whole save takes (measured first, in a round not
  // killed).
  auto round = [&](double killAfter) {
    int pipeFds[2];
    EXPECT_EQ(::pipe(pipeFds), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(pipeFds[0]);
      char go = 'g';
      if (::write(pipeFds[1], &go, 1) != 1) ::_exit(2);
      try {
        saver.save();
      } catch (...) {
        ::_exit(1);
      }
      ::_exit(0);
    }
    ::close(pipeFds[1]);
    char go;
    EXPECT_EQ(::read(pipeFds[0], &go, 1), 1);
    ::close(pipeFds[0]);
    const auto start = Clock::now();
    if (killAfter >= 0) {
      std::this_thread::sleep_for(std::chrono::duration<double>(killAfter));
      ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (killAfter < 0) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  // The quickest of a few whole saves: one slowed by a loaded machine would put every kill late.
  double whole = round(-1);
  ASSERT_EQ(Contents(), fresh);
  for (int i = 0; i < 2; ++i) whole = std::min(whole, round(-1));

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  // Up to well past the whole save's time: a loaded machine makes some saves slower. Where the
  // machine's pace has changed so that the kills all fall on one side, they spread anew.
  double range = whole * 2.5;
  int oldSeen = 0, newSeen = 0;
  for (int kill = 0; kill < 60 || ((oldSeen == 0 || newSeen == 0) && kill < 300); ++kill) {
    if (kill % 20 == 19 && (oldSeen == 0 || newSeen == 0)) range *= oldSeen == 0 ? 0.5 : 2;
    WriteOld();
    round(std::uniform_real_distribution<double>(0, range)(rng));
    const std::vector<std::string> now = Contents();
    for (size_t i = 0; i < now.size(); ++i) {
      const bool isOld = now[i] == old[i], isNew = now[i] == fresh[i];
      ASSERT_TRUE(isOld || isNew) << saver.files[i] << " after kill " << kill << ": " << now[i].size()
                                  << " bytes, neither old nor new";
      oldSeen += isOld;
      newSeen += isNew;
    }
  }
  // The kills fell both before and after the files were replaced.
  EXPECT_GT(oldSeen, 0);
  EXPECT_GT(newSeen, 0);

  // What the killed saves left goes with the next one.
  WriteOld();
  ASSERT_EQ(SaveHere(), "");
  EXPECT_EQ(Contents(), fresh);
  EXPECT_EQ(dir.Names(), names);
}

// Kills a child's save once its temporary file is there; true when the kill left one behind.
bool KillWhileWriting(const Saver& saver, const TempDir& dir) {
  auto temporaries = [&] {
    int n = 0;
    for (const std::string& name : dir.Names())
      n += name.find(plat::AtomicTextFile::TemporarySuffix) != std::string::npos;
    return n;
  };
  const int before = temporaries();
  pid_t pid = ::fork();
  if (pid == 0) {
    try {
      saver.save();
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  while (temporaries() == before && ::waitpid(pid, &status, WNOHANG) == 0) {
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  return temporaries() > before;
}

// A file named after its moment: what a save killed in one moment left goes with a save made
// in a later one, under another name.
TEST_P(SaveRenamed, WhatAKilledSaveLeftGoesWithTheSaveOfALaterMoment) {
  const Saver& saver = GetParam();
  WriteOld();
  std::vector<std::string> names = dir.Names();
  bool left = false;
  for (int attempt = 0; attempt < 50 && !left; ++attempt) left = KillWhileWriting(saver, dir);
  ASSERT_TRUE(left) << "no kill fell while the file was being written";
  ASSERT_NE(dir.Names(), names);

  const std::vector<std::string> laterNames = saver.later();
  ASSERT_EQ(SaveHere(), "");
  names.insert(names.end(), laterNames.begin(), laterNames.end());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(dir.Names(), names);
}

TEST_P(SaveSafety, AFileSizeLimitFailsTheSaveAndKeepsTheOldFile) {
  WriteOld();
  const std::vector<std::string> names = dir.Names();
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 16384;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string error = SaveHere();
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previous);
  EXPECT_NE(error, "");
  EXPECT_EQ(Contents(), old);
  EXPECT_EQ(dir.Names(), names);
}

TEST_P(SaveSafety, AReadOnlyFileIsKeptAndTheErrorSaysSo) {
  WriteOld();
  const std::vector<std::string> names = dir.Names();
  for (const std::string& name : GetParam().files) ASSERT_EQ(::chmod(dir.File(name).c_str(), 0444), 0);
  const std::string error = SaveHere();
  EXPECT_NE(error.find("read-only"), std::string::npos) << error;
  EXPECT_EQ(Contents(), old);
  EXPECT_EQ(dir.Names(), names);
}

// The savers that have the given step.
template <class Step>
std::vector<Saver> SaversWith(Step Saver::*step) {
  std::vector<Saver> v;
  for (const Saver& s : Savers())
    if (s.*step) v.push_back(s);
  return v;
}

class SaveElsewhere : public SaveSafety {};

TEST_P(SaveElsewhere, AMissingFolderFailsTheSaveAndLeavesNothing) {
  WriteOld();
  const std::vector<std::string> names = dir.Names();
  GetParam().relocate(dir.File("absent/"));
  const std::string error = SaveHere();
  EXPECT_NE(error.find(dir.File("absent/")), std::string::npos) << error;
  EXPECT_EQ(Contents(), old);
  EXPECT_EQ(dir.Names(), names);
}

std::string NameOf(const ::testing::TestParamInfo<Saver>& info) { return info.param.name; }
INSTANTIATE_TEST_SUITE_P(EverySaver, SaveSafety, ::testing::ValuesIn(Savers()), NameOf);
INSTANTIATE_TEST_SUITE_P(EverySaver, SaveElsewhere, ::testing::ValuesIn(SaversWith(&Saver::relocate)), NameOf);
INSTANTIATE_TEST_SUITE_P(EverySaver, SaveRenamed, ::testing::ValuesIn(SaversWith(&Saver::later)), NameOf);

}  // namespace
