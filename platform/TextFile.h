// Line-oriented text files of 8-bit characters. Reading: a line ends at LF with or without a
// CR before it, byte 26 ends the file, a last line without LF counts (a CR ending it is dropped
// as if its LF followed), a final LF adds no empty line. Writing: every line ends with CR LF,
// and a file that replaces another is written to a temporary file in the same folder and
// renamed over it only once it is complete.
#pragma once

#include <cstdio>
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
  bool atEof_ = false;  // no more bytes from the file (or byte 26 seen)
};

// Writes a file that replaces any earlier one atomically. Nothing of the target changes
// until Commit; a writer destroyed without Commit removes its temporary file.
class AtomicTextFile {
 public:
  explicit AtomicTextFile(const std::string& path);  // throws IOError
  ~AtomicTextFile();
  AtomicTextFile(const AtomicTextFile&) = delete;
  AtomicTextFile& operator=(const AtomicTextFile&) = delete;

  void Write(std::string_view text);
  void WriteLine(std::string_view text);  // text + CR LF
  // Flush, close and rename over the target, each step checked. Throws IOError.
  void Commit();
  const std::string& FileName() const { return path_; }

 private:
  void Flush();
  std::string path_;
  std::string temp_;
  int fd_ = -1;
  std::string buf_;
  bool committed_ = false;
};

// Writes all lines with CR LF, atomically.
void WriteAllLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace plat
