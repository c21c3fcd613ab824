/*
 * Checks the text file layer. Reading splits lines at LF or CR LF and stops at byte 26. Writing
 * ends every line with CR LF. AtomicTextFile writes to a temporary file beside its target and
 * replaces the target only on Commit. The tests cover failed writes, permission bits, symbolic
 * links, read-only targets, removal of temporaries left by interrupted saves, CommitPair replacing
 * two files together and restoring the first when the second fails, and file name lookup without
 * regard to case. TempDir gives each test its own folder and lists its names, so any leftover file
 * shows up in Names.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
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

// Reads line by line through TextReader, so that ReadAllLines and the streaming reader are held to
// the same cases.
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
  // A line ends at LF; a CR is dropped only right before LF or as the file's last byte, and a lone
  // CR elsewhere stays. A last line without LF still counts, but a final LF makes no extra empty
  // line. Byte 26 ends the file wherever it stands, and a NUL byte is ordinary data.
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
    // Each case overwrites the same file, so both readers see only that case's bytes.
    dir.Write("t.txt", c.bytes);
    EXPECT_EQ(ReadAllLines(dir.File("t.txt")), c.lines) << testing::PrintToString(c.bytes);
    EXPECT_EQ(ReadWithReader(dir.File("t.txt")), c.lines) << testing::PrintToString(c.bytes);
  }
}

TEST(TextFileReading, LongLinesAcrossBufferBoundaries) {
  TempDir dir;
  // A single line of over three megabytes, so it must be put together from several buffer fills.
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
    // Must throw; FAIL runs only if it returns.
    ReadAllLines(dir.File("absent.txt"));
    FAIL() << "no error";
  } catch (const IOError& e) {
    EXPECT_NE(std::string(e.what()).find("absent.txt"), std::string::npos);
    // The exception carries the exact path passed in, apart from the message.
    EXPECT_EQ(e.FileName(), dir.File("absent.txt"));
  }
  // The reader already throws when it is constructed, not at the first ReadLine.
  EXPECT_THROW(TextReader r(dir.File("absent.txt")), IOError);
}

TEST(TextFileWriting, EveryLineEndsWithCrLf) {
  TempDir dir;
  WriteAllLines(dir.File("o.txt"), {"a", "", "\xB9"});
  // Every line, the empty one and the last included, ends in CR LF; the national letter byte is
  // written as it is.
  EXPECT_EQ(dir.Read("o.txt"), "a\r\n\r\n\xB9\r\n");
  AtomicTextFile f(dir.File("p.txt"));
  // Write adds no line end, so this and the WriteLine after it make the single line "xy".
  f.Write("x");
  f.WriteLine("y");
  f.Commit();
  EXPECT_EQ(dir.Read("p.txt"), "xy\r\n");
  // No temporary file remains after Commit.
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"o.txt", "p.txt"}));
}

TEST(TextFileWriting, NothingChangesUntilCommitAndAnAbandonedWriteLeavesNoTrace) {
  TempDir dir;
  dir.Write("w.txt", "old\r\n");
  {
    // Leaving the scope without Commit destroys the writer, which must leave w.txt as it was and
    // remove its temporary file.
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
  // Past the size limit the kernel also sends SIGXFSZ, which would end the process; ignoring it
  // makes the write fail with an error instead.
  auto prev = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool threw = false;
  try {
    AtomicTextFile f(dir.File("w.txt"));
    // 1000 lines of 102 bytes each, about 102000 bytes, far past the 4096-byte limit.
    for (int i = 0; i < 1000; ++i) f.WriteLine(std::string(100, 'n'));
    f.Commit();
  } catch (const IOError& e) {
    threw = true;
    EXPECT_NE(std::string(e.what()).find("w.txt"), std::string::npos);
  }
  // Limit and signal handling are put back before the checks below.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, prev);
  EXPECT_TRUE(threw);
  // The old content survives and no temporary file is left.
  EXPECT_EQ(dir.Read("w.txt"), "old\r\n");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"w.txt"});
}

TEST(TextFileWriting, AFolderIsNoFileToReplace) {
  TempDir dir;
  // A folder with a file in it stands where the target file would go.
  ASSERT_EQ(::mkdir(dir.File("target").c_str(), 0755), 0);
  dir.Write("target/keep", "k");
  try {
    AtomicTextFile f(dir.File("target"));
    f.WriteLine("x");
    f.Commit();
    FAIL() << "no error";
  } catch (const IOError& e) {
    // The message must say that the target is a folder.
    EXPECT_NE(std::string(e.what()).find("folder"), std::string::npos) << e.what();
  }
  // The folder and its content are untouched.
  EXPECT_EQ(dir.Read("target/keep"), "k");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"target"});
}

// Gives the permission bits, set-id and sticky bits included, or 0 when stat fails.
mode_t ModeOf(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(TextFileReplacing, KeepsThePermissionBits) {
  TempDir dir;
  // Includes 0220, with no read bit at all, and 0704, with no group rights; each mode must come
  // through the replace exactly.
  for (mode_t mode : {0600, 0640, 0664, 0755, 0704, 0220}) {
    dir.Write("w.txt", "old\r\n");
    ASSERT_EQ(::chmod(dir.File("w.txt").c_str(), mode), 0);
    WriteAllLines(dir.File("w.txt"), {"new"});
    EXPECT_EQ(dir.Read("w.txt"), "new\r\n");
    EXPECT_EQ(ModeOf(dir.File("w.txt")), mode) << std::oct << mode;
  }
  // A new file gets what the process's mask allows.
  mode_t old = ::umask(027);
  // Mask 027 takes group write and all rights of others from 0666, giving 0640.
  WriteAllLines(dir.File("fresh.txt"), {"x"});
  ::umask(old);
  EXPECT_EQ(ModeOf(dir.File("fresh.txt")), 0640u);
}

TEST(TextFileReplacing, ASymbolicLinkStaysALinkAndItsFileGetsTheContent) {
  TempDir dir;
  ASSERT_EQ(::mkdir(dir.File("real").c_str(), 0755), 0);
  dir.Write("real/data.txt", "old\r\n");
  ASSERT_EQ(::chmod(dir.File("real/data.txt").c_str(), 0640), 0);
  // to is the link's target as written: absolute, relative to the link's folder, or another link.
  struct Case {
    const char* what;
    std::string link, to;
  } cases[] = {
      {"absolute", "abs.txt", dir.File("real/data.txt")},
      {"relative", "rel.txt", "real/data.txt"},
      {"through a second link", "twice.txt", "rel.txt"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(::symlink(c.to.c_str(), dir.File(c.link).c_str()), 0) << c.what;
    // Writing through the link must replace the file it leads to, not the link.
    WriteAllLines(dir.File(c.link), {c.what});
    struct stat st;
    ASSERT_EQ(::lstat(dir.File(c.link).c_str(), &st), 0);
    // lstat looks at the link itself, so this shows it is still a link and was not replaced by a
    // plain file.
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << c.what;
    EXPECT_EQ(dir.Read("real/data.txt"), std::string(c.what) + "\r\n") << c.what;
    // The target keeps its 0640 mode every time.
    EXPECT_EQ(ModeOf(dir.File("real/data.txt")), 0640u) << c.what;
  }
  // A link to a file not there yet: the file is made where the link leads.
  ASSERT_EQ(::symlink("real/new.txt", dir.File("dangling.txt").c_str()), 0);
  // The relative target is resolved from the link's folder, so the new file is made inside real.
  WriteAllLines(dir.File("dangling.txt"), {"made"});
  EXPECT_EQ(dir.Read("real/new.txt"), "made\r\n");
  // No temporary or extra file remains beside any link.
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"abs.txt", "dangling.txt", "real", "rel.txt", "twice.txt"}));
}

// Tests run as root here, for whom the system grants every write: the rule goes by the bits.
TEST(TextFileReplacing, AReadOnlyFileIsNotReplacedAndTheErrorSaysSo) {
  TempDir dir;
  for (mode_t mode : {0444, 0400, 0544, 0466}) {
    dir.Write("r.txt", "old\r\n");
    ASSERT_EQ(::chmod(dir.File("r.txt").c_str(), mode), 0);
    try {
      WriteAllLines(dir.File("r.txt"), {"new"});
      // ADD_FAILURE rather than FAIL, so the loop goes on to the next mode.
      ADD_FAILURE() << "no error for mode " << std::oct << mode;
    } catch (const IOError& e) {
      EXPECT_NE(std::string(e.what()).find("read-only"), std::string::npos) << e.what();
      EXPECT_EQ(e.FileName(), dir.File("r.txt"));
    }
    EXPECT_EQ(dir.Read("r.txt"), "old\r\n");
    EXPECT_EQ(ModeOf(dir.File("r.txt")), mode);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"r.txt"});
    ::chmod(dir.File("r.txt").c_str(), 0644);
  }
  // Made read-only while the new content is being written: the commit refuses.
  dir.Write("r.txt", "old\r\n");
  {
    // Commit checks the target again: here it becomes read-only only after the new content was
    // written, and Commit must still throw.
    AtomicTextFile f(dir.File("r.txt"));
    f.WriteLine("new");
    ASSERT_EQ(::chmod(dir.File("r.txt").c_str(), 0444), 0);
    EXPECT_THROW(f.Commit(), IOError);
  }
  // The refused commit leaves the old content, and once the writer is destroyed no temporary file
  // remains.
  EXPECT_EQ(dir.Read("r.txt"), "old\r\n");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"r.txt"});
}

TEST(TextFileReplacing, TemporaryFilesOfAnInterruptedSaveGoWithTheNextSave) {
  TempDir dir;
  // Start of this target's temporary names; a temporary adds exactly six letters or digits after
  // it.
  const std::string ours = std::string("w.txt") + std::string(AtomicTextFile::TemporarySuffix);
  dir.Write("w.txt", "old\r\n");
  // Two leftovers of an interrupted save: one cut short, one empty.
  dir.Write(ours + "Ab12Cd", "cut sh");
  dir.Write(ours + "xyzXYZ", "");
  // Not ours: another file's, a name of another length, another suffix.
  const std::vector<std::string> others = {"v.txt" + std::string(AtomicTextFile::TemporarySuffix) + "Ab12Cd",
                                           ours + "Ab12C", ours + "Ab12Cde", "w.txt.tmpAb12Cd", "w.txt~",
                                           // a user's copies: six characters, not all letters or digits
                                           ours + "(copy)", ours + ".notes", ours + "-old-1", ours + "Ab 2Cd",
                                           ours + "Ab\xb1" "2Cd"};
  for (const auto& name : others) dir.Write(name, "keep");
  // Saving w.txt removes only its own leftovers; every other name stays with its content.
  WriteAllLines(dir.File("w.txt"), {"new"});
  EXPECT_EQ(dir.Read("w.txt"), "new\r\n");
  std::vector<std::string> expected = others;
  expected.push_back("w.txt");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.Names(), expected);
  for (const auto& name : others) EXPECT_EQ(dir.Read(name), "keep");
}

TEST(TextFileReplacing, AWriterStillAtWorkKeepsItsTemporaryFile) {
  TempDir dir;
  // The first writer's temporary file exists while the second save runs; the clean-up must leave
  // it, or the Commit below could not put it in place.
  AtomicTextFile first(dir.File("w.txt"));
  first.WriteLine("first");
  WriteAllLines(dir.File("w.txt"), {"second"});  // its clean-up passes the live file over
  EXPECT_EQ(dir.Read("w.txt"), "second\r\n");
  // Committing after the second save replaces it: the last Commit wins.
  first.Commit();
  EXPECT_EQ(dir.Read("w.txt"), "first\r\n");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"w.txt"});
}

// Files named anew at each save: the leftovers of every accepted name go, the rest stays.
TEST(TextFileReplacing, TemporaryFilesOfFilesNamedAnewGoExceptThoseOfALiveWriter) {
  TempDir dir;
  const std::string suffix(AtomicTextFile::TemporarySuffix);
  // Accepts eight-character names ending in ".rep", such as 0001.rep; only leftovers of names it
  // accepts may be removed.
  auto isReport = [](std::string_view name) { return name.size() == 8 && name.ends_with(".rep"); };
  const std::vector<std::string> stale = {"0001.rep" + suffix + "Ab12Cd", "0002.rep" + suffix + "xyzXYZ"};
  // Not leftovers of a report: another kind's, the report itself, names of other lengths.
  const std::vector<std::string> others = {"0001.txt" + suffix + "Ab12Cd", "0001.rep", "001.rep" + suffix + "Ab12Cd",
                                           "0001.rep" + suffix + "Ab12C", "0001.rep.tmpAb12Cd", suffix + "Ab12Cd",
                                           "0001.rep" + suffix + "(copy)", "0001.rep" + suffix + ".notes",
                                           "0001.rep" + suffix + "-old-1"};
  for (const auto& name : stale) dir.Write(name, "cut sh");
  for (const auto& name : others) dir.Write(name, "keep");
  // A folder with a temporary's name is not a file and must stay.
  ASSERT_EQ(::mkdir(dir.File("0003.rep" + suffix + "folder").c_str(), 0755), 0);
  // A live writer for a report: its temporary matches the pattern but must be passed over.
  AtomicTextFile live(dir.File("0004.rep"));
  live.WriteLine("still at work");
  const std::vector<std::string> before = dir.Names();

  // What remains must be everything there before, less only the stale names.
  RemoveStaleTemporaries(dir.Path(), isReport);
  std::vector<std::string> expected;
  for (const auto& name : before)
    if (std::find(stale.begin(), stale.end(), name) == stale.end()) expected.push_back(name);
  EXPECT_EQ(dir.Names(), expected);
  for (const auto& name : others) EXPECT_EQ(dir.Read(name), "keep");
  live.Commit();
  EXPECT_EQ(dir.Read("0004.rep"), "still at work\r\n");

  // A folder named without its closing "/" is the same folder.
  dir.Write(stale[0], "cut sh");
  std::string folder = dir.Path();
  folder.pop_back();
  // The folder path without its trailing slash must be treated the same.
  RemoveStaleTemporaries(folder, isReport);
  EXPECT_FALSE(dir.Exists(stale[0]));
}

// Whatever an earlier pair replace left, a pair replace ends with the two new files alone.
TEST(TextFilePair, BothFilesAreReplacedAndWhatAnInterruptedOneLeftGoes) {
  struct Case {
    const char* what;
    std::vector<std::string> before;
  } cases[] = {
      {"no earlier files", {}},
      {"an earlier pair", {"p.asc", "p.sps"}},
      {"the kept file beside the first", {"p.asc", "p.asc.~old", "p.sps"}},
      {"the kept file alone", {"p.asc.~old", "p.sps"}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    for (const auto& name : c.before) dir.Write(name, "old " + name + "\r\n");
    AtomicTextFile a(dir.File("p.asc")), s(dir.File("p.sps"));
    a.WriteLine("new a");
    s.WriteLine("new s");
    // CommitPair replaces both targets, and whatever an earlier pair replace left must be gone
    // afterwards.
    CommitPair(a, s);
    EXPECT_EQ(dir.Read("p.asc"), "new a\r\n") << c.what;
    EXPECT_EQ(dir.Read("p.sps"), "new s\r\n") << c.what;
    // Only the two targets remain, whatever leftovers the case began with.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"p.asc", "p.sps"})) << c.what;
  }
}

TEST(TextFilePair, WhenTheSecondCannotBePutInPlaceTheFirstGetsItsOldContentBack) {
  TempDir dir;
  ASSERT_EQ(::mkdir(dir.File("sub").c_str(), 0755), 0);
  for (bool earlier : {true, false}) {
    if (earlier) dir.Write("p.asc", "old a\r\n");
    // The second file lives in sub, so removing sub takes its temporary file too.
    AtomicTextFile a(dir.File("p.asc")), s(dir.File("sub/p.sps"));
    a.WriteLine("new a");
    s.WriteLine("new s");
    // The second file's folder goes, with its temporary file: its rename fails.
    std::filesystem::remove_all(dir.File("sub"));
    // The first file can already be in place when the second fails; CommitPair must then undo it.
    EXPECT_THROW(CommitPair(a, s), IOError);
    // With an earlier file, its old content is back; without one, the new first file is removed.
    if (earlier)
      EXPECT_EQ(dir.Read("p.asc"), "old a\r\n");
    else
      EXPECT_FALSE(dir.Exists("p.asc"));
    EXPECT_EQ(dir.Names(), earlier ? std::vector<std::string>{"p.asc"} : std::vector<std::string>{});
    ::mkdir(dir.File("sub").c_str(), 0755);
    std::filesystem::remove(dir.File("p.asc"));
  }
}


TEST(TextFilePair, WhenTheFirstCannotBePutInPlaceNothingOfThePairStays) {
  TempDir dir;
  dir.Write("p.asc", "old a\r\n");
  {
    AtomicTextFile a(dir.File("p.asc")), s(dir.File("p.sps"));
    a.WriteLine("new a");
    s.WriteLine("new s");
    // The first file's temporary file goes: its rename fails after the earlier file was kept.
    for (const std::string& name : dir.Names())
      if (name.rfind("p.asc.", 0) == 0) std::filesystem::remove(dir.File(name));
    // The pair fails after the old p.asc was set aside, so CommitPair must put it back and not
    // leave p.sps behind either.
    EXPECT_THROW(CommitPair(a, s), IOError);
  }
  EXPECT_EQ(dir.Read("p.asc"), "old a\r\n");
  // p.sps does not appear, though its own temporary file was fine.
  EXPECT_FALSE(dir.Exists("p.sps"));
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"p.asc"});
}

TEST(TextFileWriting, CannotCreateInAMissingFolder) {
  TempDir dir;
  // The constructor creates the temporary file at once, so a missing folder throws before any
  // write.
  EXPECT_THROW(AtomicTextFile f(dir.File("no/such/file.txt")), IOError);
}

TEST(FileNames, ExistingFileFoundWithoutRegardToCase) {
  TempDir dir;
  dir.Write("plan.zpa", "x");
  // When a name on disk differs only in case, the name as it is on disk is returned; when nothing
  // matches, the path comes back unchanged.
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
  // ExtractFilePath keeps the trailing slash and gives an empty string when there is no folder.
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
  // FileExists is false for a folder, while PathExists accepts any kind of entry.
  EXPECT_FALSE(FileExists(dir.File("sub")));
  EXPECT_FALSE(PathExists(dir.File("none")));
  // The same folder by another way of writing it.
  EXPECT_TRUE(SameFile(dir.Path(), dir.File("sub/../")));
  EXPECT_TRUE(SameFile(dir.File("sub/"), dir.File("sub")));
  EXPECT_FALSE(SameFile(dir.Path(), dir.File("sub/")));
  // Paths that don't exist are still compared: the same text is the same file, other text is not.
  EXPECT_TRUE(SameFile("/no/such/folder/", "/no/such/folder/"));
  EXPECT_FALSE(SameFile("/no/such/folder/", "/no/such/other/"));
}
