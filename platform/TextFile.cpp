#include "platform/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

IOError::IOError(const std::string& fileName, const std::string& what)
    : std::runtime_error(what + ": " + fileName), file_(fileName) {}

std::string ReadFileBytes(const std::string& path) {
  int fd = ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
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
  buf_.resize(old + kBlock);
  size_t n = std::fread(buf_.data() + old, 1, kBlock, file_);
  if (n < kBlock && std::ferror(file_)) {
    int err = errno;
    buf_.resize(old);
    Close();
    throw IOError(name_, Reason("Cannot read file", err));
  }
  buf_.resize(old + n);
  if (n == 0) atEof_ = true;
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

AtomicTextFile::AtomicTextFile(const std::string& path) : path_(path) {
  std::string native = NativePath(path);
  std::string tmpl = native + ".tmpXXXXXX";
  fd_ = ::mkostemp(tmpl.data(), O_CLOEXEC);
  if (fd_ < 0) throw IOError(path, Reason("Cannot create file", errno));
  temp_ = tmpl;
  mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd_, 0666 & ~mask);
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
  if (committed_) throw IOError(path_, "File is already closed");
  buf_.append(text);
  if (buf_.size() >= kBlock) Flush();
}

void AtomicTextFile::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void AtomicTextFile::Commit() {
  if (committed_) return;
  Flush();
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) throw IOError(path_, Reason("Cannot close file", errno));
  if (::rename(temp_.c_str(), NativePath(path_).c_str()) != 0)
    throw IOError(path_, Reason("Cannot replace file", errno));
  committed_ = true;
}

void WriteAllLines(const std::string& path, const std::vector<std::string>& lines) {
  AtomicTextFile f(path);
  for (const auto& l : lines) f.WriteLine(l);
  f.Commit();
}

}  // namespace plat
