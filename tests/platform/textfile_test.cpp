#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/AnsiString.h"
#include "platform/Files.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

using namespace plat;
using testing_support::TempDir;

namespace {

std::vector<std::string> ReadWithReader(const std::string& path) {
  TextReader r(path);
  std::vector<std::string> lines;
  std::string l;
  while (r.ReadLine(l)) lines.push_back(l);
  return lines;
}

}  // namespace

TEST(TextFileReading, LineRules) {
  struct Case { std::string bytes; std::vector<std::string> lines; };
  const std::vector<Case> cases = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r\n", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"\n", {""}},
      {"\n\n", {"", ""}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"a\rb\n", {"a\rb"}},         // a lone CR stays in the line
      {"a\r\r\n", {"a\r"}},
      {"a\r", {"a"}},              // a last line cut short of its LF
      {"a\nb\r", {"a", "b"}},
      {"a\r\x1a" "b", {"a"}},
      {"a\nb\x1a" "c\nd\n", {"a", "b"}},  // byte 26 ends the file
      {"\x1a" "a\n", {}},
      {"a\n\x1a", {"a"}},
      {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
  };
  TempDir dir;
  for (const auto& c : cases) {
    dir.Write("t.txt", c.bytes);
    EXPECT_EQ(ReadAllLines(dir.File("t.txt")), c.lines) << testing::PrintToString(c.bytes);
    EXPECT_EQ(ReadWithReader(dir.File("t.txt")), c.lines) << testing::PrintToString(c.bytes);
  }
}

TEST(TextFileReading, LongLinesAcrossBufferBoundaries) {
  TempDir dir;
  std::string big(3 * 1024 * 1024 + 7, 'x');
  dir.Write("t.txt", "a\r\n" + big + "\r\nb");
  EXPECT_EQ(ReadWithReader(dir.File("t.txt")), (std::vector<std::string>{"a", big, "b"}));
  // A CR LF split over the buffer boundary still ends the line cleanly.
  std::string first((1 << 20) - 1, 'y');
  dir.Write("u.txt", first + "\r\nz\n");
  EXPECT_EQ(ReadWithReader(dir.File("u.txt")), (std::vector<std::string>{first, "z"}));
}

TEST(TextFileReading, MissingFileIsAnIOErrorNamingTheFile) {
  TempDir dir;
  try {
    ReadAllLines(dir.File("absent.txt"));
    FAIL() << "no error";
  } catch (const IOError& e) {
    EXPECT_NE(std::string(e.what()).find("absent.txt"), std::string::npos);
    EXPECT_EQ(e.FileName(), dir.File("absent.txt"));
  }
  EXPECT_THROW(TextReader r(dir.File("absent.txt")), IOError);
}

TEST(TextFileWriting, EveryLineEndsWithCrLf) {
  TempDir dir;
  WriteAllLines(dir.File("o.txt"), {"a", "", "\xB9"});
  EXPECT_EQ(dir.Read("o.txt"), "a\r\n\r\n\xB9\r\n");
  AtomicTextFile f(dir.File("p.txt"));
  f.Write("x");
  f.WriteLine("y");
  f.Commit();
  EXPECT_EQ(dir.Read("p.txt"), "xy\r\n");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"o.txt", "p.txt"}));
}

TEST(TextFileWriting, NothingChangesUntilCommitAndAnAbandonedWriteLeavesNoTrace) {
  TempDir dir;
  dir.Write("w.txt", "old\r\n");
  {
    AtomicTextFile f(dir.File("w.txt"));
    f.WriteLine("new");
    EXPECT_EQ(dir.Read("w.txt"), "old\r\n");
  }
  EXPECT_EQ(dir.Read("w.txt"), "old\r\n");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"w.txt"});
}

TEST(TextFileWriting, FailedWriteLeavesTheOldFileAndReportsAnError) {
  TempDir dir;
  dir.Write("w.txt", "old\r\n");
  // Limit the size of files this process may write, so that the write fails for real.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  auto prev = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool threw = false;
  try {
    AtomicTextFile f(dir.File("w.txt"));
    for (int i = 0; i < 1000; ++i) f.WriteLine(std::string(100, 'n'));
    f.Commit();
  } catch (const IOError& e) {
    threw = true;
    EXPECT_NE(std::string(e.what()).find("w.txt"), std::string::npos);
  }
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, prev);
  EXPECT_TRUE(threw);
  EXPECT_EQ(dir.Read("w.txt"), "old\r\n");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"w.txt"});
}

TEST(TextFileWriting, FailedRenameIsAnErrorAndRemovesTheTemporaryFile) {
  TempDir dir;
  ASSERT_EQ(::mkdir(dir.File("target").c_str(), 0755), 0);
  dir.Write("target/keep", "k");
  AtomicTextFile f(dir.File("target"));
  f.WriteLine("x");
  EXPECT_THROW(f.Commit(), IOError);
  EXPECT_EQ(dir.Read("target/keep"), "k");
}

TEST(TextFileWriting, CannotCreateInAMissingFolder) {
  TempDir dir;
  EXPECT_THROW(AtomicTextFile f(dir.File("no/such/file.txt")), IOError);
}

TEST(FileNames, ExistingFileFoundWithoutRegardToCase) {
  TempDir dir;
  dir.Write("plan.zpa", "x");
  EXPECT_EQ(ResolveExistingFile(dir.File("PLAN.ZPA")), dir.File("plan.zpa"));
  EXPECT_EQ(ResolveExistingFile(dir.File("plan.zpa")), dir.File("plan.zpa"));
  EXPECT_EQ(ResolveExistingFile(dir.File("other.zpa")), dir.File("other.zpa"));
  // National letters compare by the code page's case rules; names are kept in the code page.
  dir.Write(ToUtf8("\xB3\xF3" "d\x9F.dat"), "x");
  EXPECT_EQ(ResolveExistingFile(dir.File("\xA3\xD3" "D\x8F.DAT")), dir.File("\xB3\xF3" "d\x9F.dat"));
  EXPECT_TRUE(FileExists(dir.File("\xB3\xF3" "d\x9F.dat")));
  EXPECT_EQ(ReadAllLines(ResolveExistingFile(dir.File("PLAN.zpa"))), std::vector<std::string>{"x"});
}

TEST(FileNames, FolderAndName) {
  EXPECT_EQ(ExtractFilePath("/a/b/c.zpa"), "/a/b/");
  EXPECT_EQ(ExtractFileName("/a/b/c.zpa"), "c.zpa");
  EXPECT_EQ(ExtractFilePath("c.zpa"), "");
  EXPECT_EQ(ExtractFileName("c.zpa"), "c.zpa");
}

TEST(FileNames, ExistenceOfAnyKindAndSameFile) {
  TempDir dir;
  dir.Write("a.txt", "x");
  std::filesystem::create_directory(dir.File("sub"));
  EXPECT_TRUE(PathExists(dir.File("a.txt")));
  EXPECT_TRUE(PathExists(dir.File("sub")));
  EXPECT_FALSE(FileExists(dir.File("sub")));
  EXPECT_FALSE(PathExists(dir.File("none")));
  // The same folder by another way of writing it.
  EXPECT_TRUE(SameFile(dir.Path(), dir.File("sub/../")));
  EXPECT_TRUE(SameFile(dir.File("sub/"), dir.File("sub")));
  EXPECT_FALSE(SameFile(dir.Path(), dir.File("sub/")));
  EXPECT_TRUE(SameFile("/no/such/folder/", "/no/such/folder/"));
  EXPECT_FALSE(SameFile("/no/such/folder/", "/no/such/other/"));
}
