/*
 * Helpers for the fuzz targets. They provide a per-process scratch folder removed at exit,
 * whole-file binary reads and writes, an existence test and removal, and a failure reporter that
 * prints its detail with bytes escaped and then aborts. They also split an input at its first NUL,
 * keep only bytes above 32, and load a four-category classification into the coding globals.
 */
#include "FuzzSupport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "coding/Categories.h"
#include "coding/CodingProject.h"

namespace fuzz {

const std::string& Scratch() {
  // Created on the first call only. mkdtemp replaces the Xs with a unique name, and a failure
  // aborts the run.
  static const std::string folder = [] {
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/qvrfuzz-XXXXXX";
    if (!::mkdtemp(tmpl.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    // The atexit handler is a capture-free lambda, so it reads this static copy of the path.
    static const std::string made = tmpl;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(made, ec);
    });
    // The trailing "/" lets callers append a file name directly.
    return tmpl + "/";
  }();
  return folder;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Broken("the scratch file could be written", path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

void Remove(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
}

// Bytes outside 32 to 126, and the backslash, print as "\x" with two hex digits, so control bytes
// stay visible and the escapes cannot be mixed up with a literal backslash.
void Broken(const std::string& property, const std::string& detail) {
  std::fprintf(stderr, "\n*** property broken: %s\n", property.c_str());
  if (!detail.empty()) {
    std::string shown;
    for (unsigned char c : detail) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      shown += c >= 32 && c < 127 && c != '\\' ? std::string(1, static_cast<char>(c)) : std::string(hex);
    }
    std::fprintf(stderr, "    %s\n", shown.c_str());
  }
  std::fflush(stderr);
  std::abort();
}

// "ab\0cd" gives "ab", "cd" and true. Without a NUL, the whole input is the first part, the second
// is empty and the flag is false.
Parts SplitAtNul(const uint8_t* data, size_t size) {
  std::string_view all(reinterpret_cast<const char*>(data), size);
  size_t nul = all.find('\0');
  if (nul == std::string_view::npos) return {all, {}, false};
  return {all.substr(0, nul), all.substr(nul + 1), true};
}

std::string Visible(std::string_view s) {
  std::string r;
  for (char c : s)
    if (static_cast<unsigned char>(c) > 32) r += c;
  return r;
}

void SmallClassification() {
  using namespace coding;
  // Cleared first, so each call starts from the same four categories.
  Categories.Clear();
  for (auto [code, name] : {std::pair{"1000", "Managers"}, std::pair{"1234", "Cooks"},
                            std::pair{"9998", "Missing data"}, std::pair{"9999", "Not applicable"}}) {
    auto k = std::make_unique<TKat>(code);
    k->Name = name;
    Categories.Add(code, std::move(k));
  }
  // The missing and not-applicable codes name two of the categories just added.
  MissingCode = "9998";
  MissingLabel = "Missing data";
  NotApplicableCode = "9999";
  NotApplicableLabel = "Not applicable";
}

}  // namespace fuzz
