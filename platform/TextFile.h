// Line-oriented text files of 8-bit characters. Reading: a line ends at LF with or without a
// CR before it, byte 26 ends the file, a last line without LF counts (a CR ending it is dropped
// as if its LF followed), a final LF adds no empty line. Writing: every line ends with CR LF,
// and a file that replaces another is written to a temporary file in the same folder, flushed
// to disk and renamed over it only once it is complete.
#pragma once

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The one input/output error of the platform; its message names the file.
class IOError : public std::runtime_error {
 public:
  IOError(const std::string& fileName, const std::string& what);
  const std::string& FileName() const { return file_; }

 private:
  std::string file_;
};

// The whole content of a file, as bytes. Throws IOError.
std::string ReadFileBytes(const std::string& path);

// Calls f(std::string_view line) for each line of data by the reading rules above.
template <class F>
void ForEachLine(std::string_view data, F&& f) {
  size_t eof = data.find('\x1a');
  if (eof != std::string_view::npos) data = data.substr(0, eof);
  size_t pos = 0;
  while (pos < data.size()) {
    size_t lf = data.find('\n', pos);
    size_t end = lf == std::string_view::npos ? data.size() : lf;
    size_t stop = end;
    if (stop > pos && data[stop - 1] == '\r') --stop;  // also a last line cut short of its LF
    f(data.substr(pos, stop - pos));
    if (lf == std::string_view::npos) break;
    pos = lf + 1;
  }
}

// All lines of a file. Throws IOError.
std::vector<std::string> ReadAllLines(const std::string& path);

// Reads a file line by line with a large buffer (for big data files).
class TextReader {
 public:
  explicit TextReader(const std::string& path);  // throws IOError when it cannot open
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // Next line into line; false at the end of the file. Throws IOError on a read fault.
  bool ReadLine(std::string& line);
  bool Eof();
  void Close();
  const std::string& FileName() const { return name_; }

 private:
  bool Fill();
  std::string name_;
  std::FILE* file_ = nullptr;
  std::string buf_;
  size_t pos_ = 0;
  size_t block_ = size_t{1} << 20;  // bytes asked for at a time
  bool atEof_ = false;  // no more bytes from the file (or byte 26 seen)
};

// Writes a file that replaces any earlier one atomically. Nothing of the target changes
// until Commit; a writer destroyed without Commit removes its temporary file.
//
// The replaced file keeps its permission bits (and its owner, where the process may set it);
// a symbolic link stays a link and the file it leads to gets the new content. A file whose
// owner has no write permission is not replaced, whoever runs the program: opening it for
// writing fails. A commit is durable: the new file reaches the disk before it replaces the
// old one, and the folder after. The temporary file lies beside the target and is named after
// it (name + TemporarySuffix + six characters); those that an interrupted save left are
// removed when the next writer of the same file opens, except one that a live writer holds.
class AtomicTextFile {
 public:
  static constexpr std::string_view TemporarySuffix = ".~qvr";

  explicit AtomicTextFile(const std::string& path);  // throws IOError
  ~AtomicTextFile();
  AtomicTextFile(const AtomicTextFile&) = delete;
  AtomicTextFile& operator=(const AtomicTextFile&) = delete;

  void Write(std::string_view text);
  void WriteLine(std::string_view text);  // text + CR LF
  // Writes what is buffered and flushes the new file to disk: afterwards only the rename is
  // left, which fails only when the target cannot be replaced. Throws IOError.
  void Finish();
  // Finish, then rename over the target and flush the folder. Throws IOError.
  void Commit();
  const std::string& FileName() const { return path_; }

 private:
  friend void CommitPair(AtomicTextFile& first, AtomicTextFile& second);
  AtomicTextFile(const std::string& path, const std::string& native);
  void Flush();
  void CheckReplaceable() const;
  std::string path_;    // as the caller named it, in the code page
  std::string target_;  // the file replaced, in the file system's encoding
  std::string temp_;
  int fd_ = -1;
  std::string buf_;
  bool finished_ = false;
  bool committed_ = false;
};

// Replaces first and second as one pair, for files that are read together: when second
// cannot be put in place, first gets its earlier content back. Until second is in place, the
// earlier first is kept beside it under its name + ".~old"; a pair replace that was cut short
// leaves at most that file, which the next pair replace of the same files removes (or puts
// back, when it finds first missing). After a kill at any moment each file is whole: its old or
// its new content. Throws IOError.
void CommitPair(AtomicTextFile& first, AtomicTextFile& second);

// Removes the temporary files that interrupted saves left in folder beside the files whose names
// (in the code page, without the folder) isTarget accepts, except those a live writer holds.
// For files named anew at each save, whose next writer never meets the earlier one's leftovers.
void RemoveStaleTemporaries(const std::string& folder, const std::function<bool(std::string_view)>& isTarget);

// Writes all lines with CR LF, atomically.
void WriteAllLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace plat
