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

// The categories at fault and why, in code order; a message names the first ten of them.
class Faults {
 public:
  void Add(const std::string& code, const std::string& why) {
    if (listed_.size() < 10) listed_.push_back({code, why});
    ++count_;
  }
  bool Empty() const { return count_ == 0; }
  // The message that refuses the save for these faults.
  std::string Refusal() const {
    return "The new version has not been written: " + Listed() + ". Correct the " +
           (count_ == 1 ? "category" : "categories") + " and save once again.";
  }
  std::string Listed() const {
    if (count_ == 1)
      return "category " + listed_[0].first +
             " would not come back as it stands when the file is read again (" +
             listed_[0].second + ")";
    std::string s = plat::IntToStr(count_) +
                    " categories would not come back as they stand when the file is read again: ";
    for (size_t i = 0; i < listed_.size(); ++i) {
      if (i > 0) s += "; ";
      s += "category " + listed_[i].first + " (" + listed_[i].second + ")";
    }
    if (count_ > static_cast<int>(listed_.size()))
      s += "; and " + plat::IntToStr(count_ - static_cast<int>(listed_.size())) + " more";
    return s;
  }

 private:
  std::vector<std::pair<std::string, std::string>> listed_;
  int count_ = 0;
};

std::string Capitalised(std::string s) {
  if (!s.empty()) s[0] = plat::AnsiUpperChar(s[0]);
  return s;
}

// Byte 26 ends a file that is read: the categories whose fields hold it, not the faults of
// the file cut short there.
bool RefusedForCtrlZ(TNextVersionCheck& check) {
  constexpr char CtrlZ = '\x1a';
  auto holds = [](const std::string& s) { return s.find(CtrlZ) != std::string::npos; };
  Faults faults;
  for (const auto& e : Categories) {
    const TKatZaw& c = *e.object;
    const char* field = holds(c.Description)            ? "description"
                        : holds(c.Name)                 ? "name"
                        : holds(ShortLabelAsWritten(c)) ? "short label"
                                                        : nullptr;
    if (field)
      faults.Add(c.Code, std::string("its ") + field +
                             " holds a Ctrl+Z character, at which a read ends the file");
  }
  if (!faults.Empty()) {
    check.Refusal = faults.Refusal();
    return true;
  }
  for (size_t i = 0; i < WrittenHeaderLineCount(); ++i)
    if (holds(HeaderLines[i])) {
      check.Refusal =
          "The new version has not been written: a header line holds a Ctrl+Z character, at "
          "which a read ends the file.";
      return true;
    }
  return false;
}

}  // namespace

TNextVersionCheck CheckNextVersion() {
  TNextVersionCheck check;
  if (RefusedForCtrlZ(check)) return check;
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
  std::vector<std::string> refused(static_cast<size_t>(count));
  for (const std::string& entry : back.state.errors) {
    if (!entry.starts_with("***")) continue;  // the blank separators and the echoed lines
    int i = CategoryOfEntry(entry, recordOfLine);
    std::string report = "the next Open would report: " + entry.substr(4);
    if (i < 0) {
      check.Refusal = "The new version has not been written: " + report +
                      " Correct the classification and save once again.";
      return check;
    }
    if (refused[i].empty()) refused[i] = report;
  }
  Faults refusals, changes;
  const auto& readBack = back.state.categories;
  for (int i = 0; i < count; ++i) {
    const TKatZaw& held = *Categories.Objects(i);
    std::string& why = refused[i];
    int at = readBack.IndexOf(held.Code);
    const TKatZaw* got = at < 0 ? nullptr : readBack.Objects(at);
    std::string copy = got ? got->Description : std::string();
    if (!why.empty()) {
      // the next Open's report says it
    } else if (!got) {
      why = "it would be missing";
    } else if (!common::ForEachMarkedText(got->Description, [](std::string_view) {})) {
      why =
          "the coder would report: square brackets [ ] in category description do not follow "
          "the required patterns";
    } else if (!common::RemoveHiddenParts(copy)) {
      why =
          "the coder would report: parentheses { } in category description do not follow the "
          "required patterns";
    } else if (got->IsMissing != held.IsMissing || got->IsNotApplicable != held.IsNotApplicable) {
      why = "its standard mark would come back changed";
    } else {
      why = FieldChange("description", held.Description, got->Description);
    }
    if (!why.empty()) {
      refusals.Add(held.Code, why);
      continue;
    }
    std::string name = FieldChange("name", held.Name, got->Name);
    std::string label = FieldChange("short label", ShortLabelAsWritten(held), got->ShortLabel);
    if (!name.empty() && !label.empty()) name += ", and ";
    if (!name.empty() || !label.empty()) changes.Add(held.Code, name + label);
  }
  if (!refusals.Empty())
    check.Refusal = refusals.Refusal();
  else if (!changes.Empty())
    check.Question = Capitalised(changes.Listed()) +
                     ". Names and short labels cannot be edited in this window. Write the new "
                     "version all the same?";
  return check;
}

}  // namespace classification
