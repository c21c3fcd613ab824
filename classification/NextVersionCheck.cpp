#include "classification/NextVersionCheck.h"

#include <string_view>
#include <utility>
#include <vector>

#include "classification/ClassificationModel.h"
#include "classification/ClassificationReader.h"
#include "classification/ClassificationWriter.h"
#include "common/ClassificationFormat.h"
#include "common/u063skaleZaw.h"
#include "platform/AnsiString.h"
#include "platform/TextFile.h"

namespace classification {

namespace {

// The reader fills the module state; the read-back borrows it and gives it back.
struct ModuleState {
  plat::SortedStringList<TKatZaw> categories;
  std::vector<std::string> header, errors;
  std::string missing, notApplicable;
  plat::SortedStringList<common::TSkalaKat> scale;

  void Exchange() {
    std::swap(categories, Categories);
    std::swap(header, HeaderLines);
    std::swap(errors, ClassificationErrors);
    std::swap(missing, MissingCode);
    std::swap(notApplicable, NotApplicableCode);
    std::swap(scale, common::ScaleList);
  }
};

struct ReadBack {
  ModuleState state;  // what the reader made of the text
  bool clean = false;
};

void Read(const std::string& text, ReadBack& r) {
  struct Lend {
    ModuleState& s;
    explicit Lend(ModuleState& state) : s(state) { s.Exchange(); }
    ~Lend() { s.Exchange(); }
  } lend(r.state);
  r.clean = ReadClassificationText(text);
}

// A field as the written form keeps it: trimmed, blank runs single, no blank after ";", ","
// or "." (a line break there comes back with one).
std::string Kept(std::string_view s) {
  std::string t = plat::Trim(s);
  std::string k;
  k.reserve(t.size());
  for (char c : t) {
    if (c == ' ' && !k.empty() && (k.back() == ' ' || k.back() == ';' || k.back() == ',' ||
                                   k.back() == '.'))
      continue;
    k += c;
  }
  return k;
}

// The text around the first place where a differs from b.
std::string Around(const std::string& a, const std::string& b) {
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  size_t from = at > 30 ? at - 30 : 0;
  std::string s = from > 0 ? "..." : "";
  s += a.substr(from, 70);
  if (from + 70 < a.size()) s += "...";
  return s;
}

std::string FieldChange(const char* field, const std::string& held, const std::string& back) {
  std::string h = Kept(held), b = Kept(back);
  if (h == b) return std::string();
  return std::string("its ") + field + " would come back as '" + Around(b, h) + "' instead of '" +
         Around(h, b) + "'";
}

std::string ShortLabelAsWritten(const TKatZaw& c) {
  return c.ShortLabel == c.Name ? std::string() : c.ShortLabel;
}

// The category that a fault entry of the reader names: by its code or by a line of its record.
int CategoryOfEntry(const std::string& entry, const std::vector<int>& recordOfLine) {
  auto number = [&entry](size_t at) {
    size_t end = at;
    while (end < entry.size() && entry[end] >= '0' && entry[end] <= '9') ++end;
    return entry.substr(at, end - at);
  };
  for (const char* lead : {"*** Error in category ", "*** Category "})
    if (entry.starts_with(lead)) return Categories.IndexOf(number(std::string_view(lead).size()));
  const std::string_view line = "*** Error in line ";
  if (entry.starts_with(line)) {
    int32_t n = 0;
    if (plat::TryStrToInt(number(line.size()), n) && n >= 1 &&
        static_cast<size_t>(n) <= recordOfLine.size())
      return recordOfLine[static_cast<size_t>(n) - 1];
  }
  return -1;
}

}  // namespace

std::string NextVersionFault() {
  const std::string text = ClassificationFileText();
  ReadBack back;
  Read(text, back);

  // Each line of the text belongs to the record whose category line came last; the writer
  // writes the records in the order of Categories.
  std::vector<int> recordOfLine;
  {
    bool header = true;
    int record = -1;
    plat::ForEachLine(text, [&](std::string_view raw) {
      std::string line = plat::Trim(raw);
      if (header && common::EndsHeader(line)) header = false;
      if (!header && common::BodyLineKind(line) == common::TLineKind::Category) ++record;
      recordOfLine.push_back(record);
    });
  }

  const int count = Categories.Count();
  std::vector<std::string> why(static_cast<size_t>(count));
  for (const std::string& entry : back.state.errors) {
    if (!entry.starts_with("***")) continue;  // the blank separators and the echoed lines
    int i = CategoryOfEntry(entry, recordOfLine);
    std::string report = "the next Open would report: " + entry.substr(4);
    if (i < 0)
      return "The new version has not been written: " + report +
             " Correct the classification and save once again.";
    if (why[i].empty()) why[i] = report;
  }
  const auto& readBack = back.state.categories;
  for (int i = 0; i < count; ++i) {
    if (!why[i].empty()) continue;
    const TKatZaw& held = *Categories.Objects(i);
    int at = readBack.IndexOf(held.Code);
    if (at < 0) {
      why[i] = "it would be missing";
      continue;
    }
    const TKatZaw& got = *readBack.Objects(at);
    std::string copy = got.Description;
    if (!common::ForEachMarkedText(got.Description, [](std::string_view) {}))
      why[i] =
          "the coder would report: square brackets [ ] in category description do not follow "
          "the required patterns";
    else if (!common::RemoveHiddenParts(copy))
      why[i] =
          "the coder would report: parentheses { } in category description do not follow the "
          "required patterns";
    else if (got.IsMissing != held.IsMissing || got.IsNotApplicable != held.IsNotApplicable)
      why[i] = "its standard mark would come back changed";
    else if (std::string d = FieldChange("name", held.Name, got.Name); !d.empty())
      why[i] = d;
    else if (d = FieldChange("short label", ShortLabelAsWritten(held), got.ShortLabel); !d.empty())
      why[i] = d;
    else if (d = FieldChange("description", held.Description, got.Description); !d.empty())
      why[i] = d;
  }
  for (int i = 0; i < count; ++i)
    if (!why[i].empty())
      return "The new version has not been written: category " + Categories.Strings(i) +
             " would not come back as it stands when the file is read again (" + why[i] +
             "). Correct the category and save once again.";
  return std::string();
}

}  // namespace classification
