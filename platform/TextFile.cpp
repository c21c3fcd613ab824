#include "platform/TextFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/AnsiString.h"
#include "platform/Files.h"

namespace plat {

namespace {

constexpr size_t kBlock = 1 << 20;

std::string Reason(const char* what, int err) {
  return std::string(what) + " (" + std::strerror(err) + ")";
}

void WriteAllFd(int fd, const char* data, size_t n, const std::string& name) {
  while (n > 0) {
    ssize_t w = ::write(fd, data, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      throw IOError(name, Reason("Cannot write file", errno));
    }
    data += w;
    n -= static_cast<size_t>(w);
  }
}

}  // namespace

// The bytes of the file native (in the file system's encoding); errors name path.
std::string ReadNativeBytes(const std::string& path, const std::string& native);

IOError::IOError(const std::string& fileName, const std::string& what)
    : std::runtime_error(what + ": " + fileName), file_(fileName) {}

std::string ReadFileBytes(const std::string& path) { return ReadNativeBytes(path, NativePath(path)); }

std::string ReadNativeBytes(const std::string& path, const std::string& native) {
  int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw IOError(path, Reason("Cannot open file for reading", errno));
  std::string data;
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) data.reserve(static_cast<size_t>(st.st_size));
  char buf[1 << 16];
  for (;;) {
    ssize_t r = ::read(fd, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      throw IOError(path, Reason("Cannot read file", err));
    }
    if (r == 0) break;
    data.append(buf, static_cast<size_t>(r));
  }
  ::close(fd);
  return data;
}

std::vector<std::string> ReadAllLines(const std::string& path) {
  std::string data = ReadFileBytes(path);
  std::vector<std::string> lines;
  ForEachLine(data, [&](std::string_view l) { lines.emplace_back(l); });
  return lines;
}

TextReader::TextReader(const std::string& path) : name_(path) {
  file_ = std::fopen(NativePath(path).c_str(), "rb");
  if (!file_) throw IOError(path, Reason("Cannot open file for reading", errno));
  struct stat st;
  if (::fstat(::fileno(file_), &st) == 0 && S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) < kBlock)
    block_ = static_cast<size_t>(st.st_size) + 1;  // a small file is read whole, its end seen at once
}

TextReader::~TextReader() { Close(); }

void TextReader::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  atEof_ = true;
}

bool TextReader::Fill() {
  if (atEof_ || !file_) return false;
  buf_.erase(0, pos_);
  pos_ = 0;
  size_t old = buf_.size();
  buf_.resize(old + block_);
  size_t n = std::fread(buf_.data() + old, 1, block_, file_);
  if (n < block_ && std::ferror(file_)) {
    int err = errno;
    buf_.resize(old);
    Close();
    throw IOError(name_, Reason("Cannot read file", err));
  }
  buf_.resize(old + n);
  if (n < block_) atEof_ = true;  // fread stops short only at the end (or on an error, above)
  size_t sub = buf_.find('\x1a', old);
  if (sub != std::string::npos) {
    buf_.resize(sub);
    atEof_ = true;
  }
  return n > 0;
}

bool TextReader::Eof() {
  while (pos_ >= buf_.size()) {
    if (atEof_ || !Fill()) return pos_ >= buf_.size();
  }
  return false;
}

bool TextReader::ReadLine(std::string& line) {
  if (Eof()) return false;
  size_t lf;
  while ((lf = buf_.find('\n', pos_)) == std::string::npos && !atEof_) Fill();
  size_t end = lf == std::string::npos ? buf_.size() : lf;
  size_t stop = end;
  if (stop > pos_ && buf_[stop - 1] == '\r') --stop;  // also a last line cut short of its LF
  line.assign(buf_, pos_, stop - pos_);
  pos_ = lf == std::string::npos ? buf_.size() : lf + 1;
  return true;
}

namespace {

// The file that writing to native changes: native itself, or where its symbolic links lead.
std::string WriteTarget(const std::string& path, const std::string& native) {
  std::string p = native;
  for (int hops = 0; hops < 40; ++hops) {
    std::string link(256, '\0');
    ssize_t n;
    while ((n = ::readlink(p.c_str(), link.data(), link.size())) == static_cast<ssize_t>(link.size()))
      link.resize(link.size() * 2);
    if (n < 0) return p;  // no link (or no file at all): p is the file
    link.resize(static_cast<size_t>(n));
    p = !link.empty() && link[0] == '/' ? link : ExtractFilePath(p) + link;
  }
  throw IOError(path, "Cannot write file, too many symbolic links");
}

// The temporary files in folder (in the file system's encoding, empty or ending in "/") whose
// names isTemporary accepts: each one that no live writer holds locked is removed.
template <class Accept>
void RemoveUnheldTemporaries(const std::string& folder, Accept isTemporary) {
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return;
  while (dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (!isTemporary(name)) continue;
    const std::string full = folder + std::string(name);
    int fd = ::open(full.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) fd = ::open(full.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlink(full.c_str());
    ::close(fd);
  }
  ::closedir(d);
}

// The file that name is the temporary file of, or empty when it is no temporary file.
std::string_view TargetOfTemporary(std::string_view name) {
  constexpr std::string_view suffix = AtomicTextFile::TemporarySuffix;
  constexpr size_t kUnique = 6;  // the characters that mkostemp puts in place of XXXXXX
  if (name.size() <= suffix.size() + kUnique) return {};
  const std::string_view target = name.substr(0, name.size() - suffix.size() - kUnique);
  if (name.substr(target.size(), suffix.size()) != suffix) return {};
  // mkostemp fills in letters and digits only: anything else is a user's file of a like name.
  for (const char c : name.substr(name.size() - kUnique))
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return {};
  return target;
}

// Temporary files of target that an interrupted save left.
void RemoveStaleTemporaries(const std::string& target) {
  const std::string name = ExtractFileName(target);
  RemoveUnheldTemporaries(ExtractFilePath(target), [&](std::string_view t) { return TargetOfTemporary(t) == name; });
}

// Flushes a file to disk; file systems that cannot (EINVAL) have nothing to flush.
bool SyncFd(int fd) {
  while (::fsync(fd) != 0) {
    if (errno == EINTR) continue;
    return errno == EINVAL || errno == ENOTSUP;
  }
  return true;
}

// The folder's entry of a renamed file reaches the disk. The file itself is there already, so
// a folder that cannot be flushed loses nothing but the rename's durability.
void SyncFolder(const std::string& file) {
  const std::string folder = ExtractFilePath(file);
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  SyncFd(fd);
  ::close(fd);
}

// Throws unless the existing file st can be replaced: a folder cannot, nor anything that is no
// plain file, nor a file its owner may not write.
void CheckReplaceable(const std::string& path, const struct stat& st) {
  if (S_ISDIR(st.st_mode)) throw IOError(path, "Cannot write file, it is a folder");
  if (!S_ISREG(st.st_mode)) throw IOError(path, "Cannot write file, it is not a plain file");
  if ((st.st_mode & S_IWUSR) == 0) throw IOError(path, "Cannot write file, it is read-only");
}

}  // namespace

AtomicTextFile::AtomicTextFile(const std::string& path) : AtomicTextFile(path, NativePath(path)) {}

AtomicTextFile::AtomicTextFile(const std::string& path, const std::string& native) : path_(path) {
  target_ = WriteTarget(path, native);
  struct stat st;
  const bool exists = ::stat(target_.c_str(), &st) == 0;
  if (exists) plat::CheckReplaceable(path, st);
  RemoveStaleTemporaries(target_);
  // A temporary file is locked as long as it is being written, so that the next writer's
  // clean-up passes it over; one removed before it was locked is made again.
  for (int attempt = 0; fd_ < 0; ++attempt) {
    std::string tmpl = target_ + std::string(TemporarySuffix) + "XXXXXX";
    int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) throw IOError(path, Reason("Cannot create file", errno));
    struct stat mine, named;
    if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &mine) == 0 && ::stat(tmpl.c_str(), &named) == 0 &&
        mine.st_ino == named.st_ino && mine.st_dev == named.st_dev) {
      fd_ = fd;
      temp_ = tmpl;
    } else {
      ::close(fd);
      if (attempt >= 8) throw IOError(path, "Cannot create file, its temporary file keeps vanishing");
    }
  }
  mode_t mode;
  if (exists) {
    mode = st.st_mode & 07777;
    // Where the process may: an owner's file stays the owner's. A change of owner may clear
    // the set-id bits, so the mode is set after it.
    if (st.st_uid != ::geteuid() || st.st_gid != ::getegid())
      if (::fchown(fd_, st.st_uid, st.st_gid) != 0) mode &= 0777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd_, mode);
  buf_.reserve(kBlock);
}

AtomicTextFile::~AtomicTextFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
}

void AtomicTextFile::Flush() {
  if (fd_ < 0) throw IOError(path_, "File is not open for writing");
  WriteAllFd(fd_, buf_.data(), buf_.size(), path_);
  buf_.clear();
}

void AtomicTextFile::Write(std::string_view text) {
  if (finished_) throw IOError(path_, "File is already closed");
  buf_.append(text);
  if (buf_.size() >= kBlock) Flush();
}

void AtomicTextFile::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void AtomicTextFile::Finish() {
  if (finished_) return;
  Flush();
  if (!SyncFd(fd_)) throw IOError(path_, Reason("Cannot write file to disk", errno));
  finished_ = true;
}

void AtomicTextFile::CheckReplaceable() const {
  struct stat st;
  if (::stat(target_.c_str(), &st) == 0) plat::CheckReplaceable(path_, st);
}

void AtomicTextFile::Commit() {
  if (committed_) return;
  Finish();
  CheckReplaceable();  // it may have been made read-only meanwhile
  // The file stays open, and so locked, until it has its final name.
  if (::rename(temp_.c_str(), target_.c_str()) != 0)
    throw IOError(path_, Reason("Cannot replace file", errno));
  committed_ = true;
  SyncFolder(target_);
  ::close(fd_);  // flushed already: nothing is left to fail
  fd_ = -1;
}

void CommitPair(AtomicTextFile& first, AtomicTextFile& second) {
  first.Finish();
  second.Finish();
  first.CheckReplaceable();
  second.CheckReplaceable();
  const std::string& target = first.target_;
  const std::string kept = target + ".~old";
  struct stat st;
  const bool hadFirst = ::stat(target.c_str(), &st) == 0;
  // What a pair replace cut short left: the kept file goes, unless it is all there is of first.
  if (::lstat(kept.c_str(), &st) == 0) {
    if (!hadFirst ? ::rename(kept.c_str(), target.c_str()) != 0 : ::unlink(kept.c_str()) != 0)
      throw IOError(first.path_, Reason("Cannot remove the file left by an earlier save", errno));
  }
  const bool hasFirst = hadFirst || ::stat(target.c_str(), &st) == 0;
  if (hasFirst && ::link(target.c_str(), kept.c_str()) != 0) {
    // No hard links here: a copy of the earlier file serves as well.
    AtomicTextFile copy(first.path_ + ".~old", kept);
    copy.Write(ReadNativeBytes(first.path_, target));
    copy.Commit();
  }
  try {
    first.Commit();
    second.Commit();
  } catch (...) {
    // The earlier first back in its place, whether or not it was replaced. (A rename onto the
    // same file, the kept hard link of a first not replaced, leaves both names: unlink drops it.)
    if (hasFirst) {
      ::rename(kept.c_str(), target.c_str());
      ::unlink(kept.c_str());
    } else {
      ::unlink(target.c_str());
    }
    throw;
  }
  if (hasFirst) ::unlink(kept.c_str());
}

void WriteAllLines(const std::string& path, const std::vector<std::string>& lines) {
  AtomicTextFile f(path);
  for (const auto& l : lines) f.WriteLine(l);
  f.Commit();
}

void RemoveStaleTemporaries(const std::string& folder, const std::function<bool(std::string_view)>& isTarget) {
  std::string native = NativePath(folder);
  if (!native.empty() && native.back() != '/') native += '/';
  RemoveUnheldTemporaries(native, [&](std::string_view t) {
    const std::string_view target = TargetOfTemporary(t);
    return !target.empty() && isTarget(FromUtf8(target));
  });
}

}  // namespace plat
