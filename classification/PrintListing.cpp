/*
 * Formats the categories held in memory for people. CleanDescription tidies a description, and
 * WritePrintListing writes each category as tab-separated rows with its description split at
 * semicolons. ShowStructureStatistics appends an outline and a count table to Memo1. Both walk
 * Categories in stored order and rely on the records' IsLowest value, and ShowStructureStatistics
 * also on their Level value.
 */
#include "classification/PrintListing.h"

#include <array>

#include "classification/ClassificationModel.h"
#include "classification/IndexWindow.h"
#include "platform/AnsiString.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

namespace classification {

namespace {

void TrimBlanksRight(std::string& d) {
  while (!d.empty() && d.back() == ' ') d.pop_back();
}

}  // namespace

// Example: '{x}a  b; c [d];' loses '{x}' and the brackets, and its blanks collapse, including the
// one after ';'. Capitalising gives 'A b;C d;', the closing ';' is dropped, and the result is 'A
// b;C d.'.
std::string CleanDescription(std::string d) {
  // Hidden parts: each "{" up to the first "}" after it. A "{" without one stays as written,
  // and so does a "}" before any "{".
  for (size_t open = d.find('{'); open != std::string::npos; open = d.find('{', open)) {
    size_t close = d.find('}', open);
    if (close == std::string::npos) break;
    d.erase(open, close - open + 1);
  }
  std::string out;
  out.reserve(d.size() + 1);
  for (char c : d) {
    if (c == '[' || c == ']') continue;
    // No blank after a blank nor after ";".
    if (c == ' ' && !out.empty() && (out.back() == ' ' || out.back() == ';')) continue;
    out += c;
  }
  if (!out.empty()) out[0] = plat::AnsiUpperChar(out[0]);
  // Each ';' capitalises the very next character, since no blank can follow a ';' any more.
  for (size_t i = 0; i + 1 < out.size(); ++i)
    if (out[i] == ';') out[i + 1] = plat::AnsiUpperChar(out[i + 1]);
  TrimBlanksRight(out);
  if (!out.empty() && out.back() == ';') {
    out.pop_back();
    TrimBlanksRight(out);
  }
  // An empty result, such as a description made only of hidden parts, becomes '.'.
  if (out.empty() || out.back() != '.') out += '.';
  return out;
}

void WritePrintListing(plat::IDialogs& dialogs, const std::string& folder) {
  plat::AtomicTextFile f(folder + PrintListingFileName);
  WriteHeaderLines(f);
  for (const auto& e : Categories) {
    const TKatZaw& c = *e.object;
    // Lowest categories put the code in the second column and others in the first; the name is in
    // the third column either way.
    f.WriteLine(c.IsLowest ? "\t" + c.Code + "\t" + c.Name : c.Code + "\t\t" + c.Name);
    f.WriteLine("\t\t");
    if (c.Description.empty()) continue;
    const std::string d = CleanDescription(c.Description);
    size_t start = 0;
    // Each row ends just after a ';' and keeps it; the last piece runs to the closing full stop.
    while (start < d.size()) {
      size_t semi = d.find(';', start);
      size_t end = semi == std::string::npos ? d.size() : semi + 1;
      f.WriteLine("\t\t" + d.substr(start, end - start));
      start = end;
    }
    f.WriteLine("\t\t");
  }
  f.Commit();
  dialogs.ShowMessage("Wypisano klasyfikacj\xEA do druku na plik '" +
                      std::string(PrintListingFileName) + "'");
}

void ShowStructureStatistics(IndexWindow& window) {
  // Rows are levels, with row 0 the totals; columns count all, lowest and not-lowest categories.
  std::array<std::array<int, 3>, 5> table{};
  std::string s = "Struktura klasyfikacji: podzia\xB3 kategorii 3 poziomu na liczb\xEA 4 poziomu";
  window.AppendErrorLine(s);
  int n = 0;
  int previous = 0;
  auto closeLine = [&] { s += "\t(" + plat::IntToStr(n) + ")"; };
  for (const auto& e : Categories) {
    const TKatZaw& c = *e.object;
    int level = c.Level;
    // A category of level 1 to 3 flushes the pending outline line. That line gets '\t(n)' only
    // when the category before was level 3 or 4, with n counting the level 4 codes since the last
    // outline line.
    if (level <= 3 && previous != 0) {
      if (previous >= 3) closeLine();
      window.AppendErrorLine(s);
      n = 0;
    }
    if (level >= 1 && level <= 3) s = std::string(3 * (level - 1), ' ') + c.Code;
    if (level <= 3)
      n = 0;
    else
      ++n;
    previous = level;
    int column = c.IsLowest ? 1 : 2;
    if (level >= 1 && level <= 4) {
      ++table[level][column];
      ++table[level][0];
    }
    ++table[0][column];
    ++table[0][0];
  }
  closeLine();
  window.AppendErrorLine(s);
  window.AppendErrorLine(" ");
  window.AppendErrorLine("Liczba kategorii na poziomach klasyfikacji x ostatnia odnoga");
  window.AppendErrorLine(" ");
  window.AppendErrorLine("poziom \trazem \tostatnia \tnie ");
  for (int row = 0; row <= 4; ++row) {
    std::string line = row == 0 ? "og\xF3\xB3"
                                  "em "
                                : "poziom ";
    if (row > 0) line += plat::IntToStr(row) + ' ';
    for (int col = 0; col < 3; ++col) {
      line += '\t';
      line += plat::IntToStr(table[row][col]);
      line += ' ';
    }
    window.AppendErrorLine(line);
  }
  // The tab is made visible but not brought to the front.
  window.SetTabVisible(Tab::TabSheet3, true);
}

}  // namespace classification
