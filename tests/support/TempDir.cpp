/*
 * Makes a uniquely named folder under the system temporary directory and resolves every file
 * helper against it through File; the destructor deletes the folder and its contents.
 */
#include "support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string tmpl = (fs::temp_directory_path() / "qvrtest-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place, hence the writable buffer.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary folder");
  // The trailing slash lets File simply append a name.
  path_ = tmpl + "/";
}

TempDir::~TempDir() {
  std::error_code ec;
  // Restoring owner permissions first lets remove_all delete files a test made read-only; errors
  // are swallowed so the destructor never throws.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

void TempDir::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + File(name));
}

std::string TempDir::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + File(name));
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool TempDir::Exists(const std::string& name) const { return fs::exists(File(name)); }

std::vector<std::string> TempDir::Names() const {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(path_)) names.push_back(e.path().filename().string());
  // Directory order is unspecified, so sorting keeps comparisons stable.
  std::sort(names.begin(), names.end());
  return names;
}

std::string CrLf(const std::vector<std::string>& lines) {
  std::string s;
  // Every line gets CR LF, the last included: {"a","b"} gives "a\r\nb\r\n".
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

}  // namespace testing_support
