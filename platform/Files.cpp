/*
 * Thin wrappers over POSIX file calls: each path, an 8-bit code-page text, goes through NativePath
 * to UTF-8 before the system sees it. ResolveExistingFile scans a folder for a name that matches
 * only after upper-casing. CopyFile reads the whole source into memory and writes it through
 * AtomicTextFile.
 */
#include "platform/Files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/AnsiString.h"
#include "platform/TextFile.h"

namespace plat {

std::string NativePath(const std::string& path) { return ToUtf8(path); }

bool FileExists(const std::string& path) {
  struct stat st;
  // stat follows symbolic links, so a link to a file counts and a link to a folder does not.
  return ::stat(NativePath(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool PathExists(const std::string& path) {
  struct stat st;
  return ::stat(NativePath(path).c_str(), &st) == 0;
}

bool SameFile(const std::string& a, const std::string& b) {
  // Equal texts count as the same file without touching the disk, even when nothing of that name
  // exists.
  if (a == b) return true;
  struct stat sa, sb;
  return ::stat(NativePath(a).c_str(), &sa) == 0 && ::stat(NativePath(b).c_str(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string ExtractFilePath(const std::string& path) {
  size_t p = path.rfind('/');
  return p == std::string::npos ? std::string() : path.substr(0, p + 1);
}

std::string ExtractFileName(const std::string& path) {
  size_t p = path.rfind('/');
  return p == std::string::npos ? path : path.substr(p + 1);
}

std::string ResolveExistingFile(const std::string& path) {
  if (path.empty() || FileExists(path)) return path;
  std::string dir = ExtractFilePath(path);
  std::string wanted = AnsiUpperCase(ExtractFileName(path));
  DIR* d = ::opendir(dir.empty() ? "." : NativePath(dir).c_str());
  if (!d) return path;
  std::vector<std::string> matches;
  while (dirent* e = ::readdir(d)) {
    std::string name;
    // Names that do not convert exactly to the code page are skipped, and FileExists drops folders
    // of a matching name.
    if (TryFromUtf8(e->d_name, name) && AnsiUpperCase(name) == wanted && FileExists(dir + name))
      matches.push_back(name);
  }
  ::closedir(d);
  if (matches.empty()) return path;
  // With several case variants, such as Plan.zpa and plan.zpa, the byte-wise smallest is taken.
  std::sort(matches.begin(), matches.end());  // the same choice every time
  return dir + matches.front();
}

bool DeleteFile(const std::string& path) { return ::unlink(NativePath(path).c_str()) == 0; }

bool RenameFile(const std::string& from, const std::string& to) {
  return ::rename(NativePath(from).c_str(), NativePath(to).c_str()) == 0;
}

void CopyFile(const std::string& from, const std::string& to) {
  std::string data = ReadFileBytes(from);
  AtomicTextFile out(to);
  out.Write(data);
  out.Commit();
}

}  // namespace plat
