/*
 * Runs an external pspp program and turns its CSV output into titled tables that the report's
 * accessors query. RunPspp writes two helper command files that are run before and after the file
 * under test. It starts pspp through the shell with every path quoted, and collects the error and
 * warning lines from both the log and the CSV. It then splits the CSV into tables: a lone "Table:
 * " row opens one, the next row is its header, and an empty row closes it. The accessors find a
 * table by title prefix and pick columns by header name, so a missing table gives an empty result
 * while a missing column throws.
 */
#include "output_Pspp.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

namespace output_test {

namespace {

// A stream that failed to open inserts nothing, so a missing log or CSV gives an empty text rather
// than an exception.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

// Wraps the text in single quotes for a POSIX shell; each apostrophe closes the quote, adds an
// escaped one and reopens it, so O'Hara becomes 'O'\''Hara'.
std::string ShellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'')
      q += "'\\''";
    else
      q += c;
  }
  return q + "'";
}

// "9998[a]" -> "9998": PSPP marks user-missing values with a footnote.
std::string WithoutFootnote(std::string s) {
  // Cuts from the first '[' only when the text also ends with ']': "9998[a]" gives "9998", while
  // "a[b" is kept whole.
  size_t p = s.find('[');
  if (p != std::string::npos && !s.empty() && s.back() == ']') s.erase(p);
  return s;
}

// Throws rather than returning a sentinel, so a table whose columns were renamed fails the calling
// test instead of reading the wrong cells.
int Column(const PsppTable& t, const std::string& name) {
  for (size_t i = 0; i < t.header.size(); ++i)
    if (t.header[i] == name) return static_cast<int>(i);
  throw std::runtime_error("PSPP table '" + t.title + "' has no column " + name);
}

// Rows shorter than the header give an empty cell instead of reading past their end.
std::string Cell(const std::vector<std::string>& row, int i) {
  return i < static_cast<int>(row.size()) ? row[i] : std::string();
}

}  // namespace

// Splits text into rows of fields, with quoted fields and doubled quotes. `any` records that the
// current line has started a field, so `a,` yields {"a", ""}, and a blank line yields an empty
// row, which RunPspp treats as the end of a table. For example, `x,"b""c"` gives {"x", "b\"c"}. A
// '\r' is dropped outside quotes but kept inside them, and a last line without a newline is still
// emitted.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false, any = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      // Inside quotes a doubled quote stands for one literal quote and skips its partner; a single
      // quote ends the quoted part.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = any = true;
    } else if (c == ',') {
      row.push_back(field);
      field.clear();
      any = true;
    } else if (c == '\n') {
      if (any || !field.empty()) row.push_back(field);
      rows.push_back(row);
      row.clear();
      field.clear();
      any = false;
    } else if (c != '\r') {
      field += c;
      any = true;
    }
  }
  if (any || !field.empty()) {
    row.push_back(field);
    rows.push_back(row);
  }
  return rows;
}

// Any value of the variable counts, even an empty one.
bool PsppSkipped() { return std::getenv("QVR_NO_PSPP") != nullptr; }

// Tries each PATH entry in order and returns the first dir/pspp that can be opened for reading;
// empty entries are skipped, and an empty string means none was found.
std::string FindPspp() {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    if (dir.empty()) continue;
    std::string candidate = dir + "/pspp";
    if (std::ifstream(candidate).good()) return candidate;
  }
  return {};
}

PsppReport RunPspp(const std::string& spsPath, const std::string& workDir,
                   const std::vector<std::string>& numeric) {
  PsppReport r;
  // The names are plain concatenations, so workDir must end with a separator; the tests pass
  // folders ending in '/'.
  std::string pre = workDir + "pspp-pre.sps", post = workDir + "pspp-post.sps";
  std::string csv = workDir + "pspp-out.csv", log = workDir + "pspp-log.txt";
  // Names rather than labels in the tables, so that each row says which variable it is.
  WriteText(pre, "SET TVARS=NAMES TNUMBERS=VALUES.\n");
  std::string after = "DISPLAY DICTIONARY.\nLIST.\n";
  // DESCRIPTIVES is added only when numeric variables are named, each name on its own line.
  if (!numeric.empty()) {
    after += "DESCRIPTIVES /VARIABLES=";
    for (const auto& n : numeric) after += "\n " + n;
    after += ".\n";
  }
  WriteText(post, after);
  // The cd makes any relative path in the command file resolve in workDir; pspp gets the three
  // syntax files in the order pre, spsPath, post, and both of its outputs go to the log.
  std::string cmd = "cd " + ShellQuote(workDir) + " && " + ShellQuote(FindPspp()) +
                    " --syntax=compatible --syntax-encoding=windows-1250 -o " + ShellQuote(csv) +
                    " " + ShellQuote(pre) + " " + ShellQuote(spsPath) + " " + ShellQuote(post) +
                    " >" + ShellQuote(log) + " 2>&1";
  int status = std::system(cmd.c_str());
  // A shell that did not exit normally, for example one killed by a signal, gives -1.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.log = ReadText(log);
  std::string out = ReadText(csv);
  // Scans both the log and the CSV, since a problem line may be in either.
  for (const std::string& text : {r.log, out}) {
    std::stringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
      if (line.find("error:") != std::string::npos || line.find("warning:") != std::string::npos)
        r.problems.push_back(line);
  }

  // `current` points into r.tables; it is reset to back() right after each push_back, so a
  // reallocation never leaves it pointing at the old storage.
  PsppTable* current = nullptr;
  bool wantHeader = false;
  for (auto& row : ParseCsv(out)) {
    if (row.empty()) {
      current = nullptr;
      continue;
    }
    // The 7 is the length of "Table: ", so the rest is the title.
    if (row.size() == 1 && row[0].rfind("Table: ", 0) == 0) {
      r.tables.push_back(PsppTable{row[0].substr(7), {}, {}});
      current = &r.tables.back();
      wantHeader = true;
      continue;
    }
    // Rows outside any table, and footnote rows inside one, are not data and are dropped.
    if (!current) continue;
    if (row.size() == 1 && row[0].rfind("Footnote: ", 0) == 0) continue;
    if (wantHeader) {
      current->header = row;
      wantHeader = false;
    } else {
      current->rows.push_back(row);
    }
  }
  return r;
}

// Returns the first table in output order whose title starts with the prefix, or null.
const PsppTable* PsppReport::Find(const std::string& titlePrefix) const {
  for (const auto& t : tables)
    if (t.title.rfind(titlePrefix, 0) == 0) return &t;
  return nullptr;
}

std::vector<std::string> PsppReport::DataDefinition() const {
  std::vector<std::string> out;
  // Only the start of the title is matched, so whatever follows it does not matter.
  const PsppTable* t = Find("Reading 1 record from");
  if (!t) return out;
  int v = Column(*t, "Variable"), c = Column(*t, "Columns"), f = Column(*t, "Format");
  for (const auto& row : t->rows) out.push_back(Cell(row, v) + " " + Cell(row, c) + " " + Cell(row, f));
  return out;
}

std::vector<PsppVariable> PsppReport::Variables() const {
  std::vector<PsppVariable> out;
  const PsppTable* t = Find("Variables");
  if (!t) return out;
  int n = Column(*t, "Name"), l = Column(*t, "Label"), f = Column(*t, "Print Format"),
      m = Column(*t, "Missing Values");
  for (const auto& row : t->rows)
    out.push_back(PsppVariable{Cell(row, n), Cell(row, l), Cell(row, f), Cell(row, m)});
  return out;
}

std::vector<PsppValueLabel> PsppReport::ValueLabels() const {
  std::vector<PsppValueLabel> out;
  const PsppTable* t = Find("Value Labels");
  if (!t) return out;
  std::string variable;
  for (const auto& row : t->rows) {
    // A blank first cell continues the variable of the row above: {"OCCG","1",...} then
    // {"","7",...} gives two labels of OCCG.
    if (!Cell(row, 0).empty()) variable = Cell(row, 0);
    out.push_back(PsppValueLabel{variable, WithoutFootnote(Cell(row, 1)), Cell(row, 2)});
  }
  return out;
}

std::vector<std::string> PsppReport::ValidCounts() const {
  std::vector<std::string> out;
  const PsppTable* t = Find("Descriptive Statistics");
  if (!t) return out;
  int n = Column(*t, "N");
  for (const auto& row : t->rows)
    if (Cell(row, 0).find("(listwise)") == std::string::npos)
      out.push_back(Cell(row, 0) + " " + Cell(row, n));
  return out;
}

std::vector<std::vector<std::string>> PsppReport::Cases() const {
  // Returns a copy of the rows of the table that LIST produces, or nothing when that table is
  // absent.
  const PsppTable* t = Find("Data List");
  return t ? t->rows : std::vector<std::vector<std::string>>{};
}

}  // namespace output_test
