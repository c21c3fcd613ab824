/*
 * Reads a classification file into Categories and KeyWordIndex, collecting every fault instead of
 * stopping at the first. ReadClassificationFile clears the shared state, passes each line to a
 * ClassificationReader, then calls CheckAfterEnd once. ReadLine skips the header, then sorts body
 * lines into three kinds: category lines open a TKat record, field lines fill the name, short
 * label or description of the latest record, and text lines continue the last field filled.
 * CheckAfterEnd marks groups, sets the standard codes, checks descriptions and the scale table,
 * takes key words from the marked descriptions before cleaning them, and builds the index.
 */
#include "coding/ClassificationReader.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "coding/MessageSinks.h"
#include "coding/Categories.h"
#include "coding/CategoryWindow.h"
#include "coding/CodingProject.h"
#include "common/ClassificationFormat.h"
#include "common/u063skaleZaw.h"
#include "platform/AnsiString.h"
#include "platform/TextFile.h"

namespace coding {

std::vector<std::string> ClassificationErrors;

void AddClassificationError(const std::string& Line) { ClassificationErrors.push_back(Line); }

namespace {

using common::TLineKind;
using plat::IntToStr;

// Holds the state of one read. ReadLine must see every line of the file in order, then
// CheckAfterEnd runs once; error_ stays set from the first fault on.
class ClassificationReader {
 public:
  void ReadLine(std::string_view raw);
  void CheckAfterEnd();
  bool Failed() const { return error_; }

 private:
  void LineFault(const std::string& text);
  void EndFault(const std::string& entry);
  void CategoryLine();
  void FieldLine(TLineKind kind);
  void TextLine();
  void TakeKeyWords(int32_t index, TKat& kat);
  void CleanDescription(TKat& kat);

  // Counts every line read, header and blank lines included, so fault messages give the file's own
  // line numbers.
  int32_t n_ = 0;
  bool inHeader_ = true;
  std::string line_;
  // Points into the record owned by Categories; after a repeated code it points to the first
  // record of that code.
  TKat* current_ = nullptr;
  std::string* openField_ = nullptr;  // the field that text lines continue, if any
  bool error_ = false;
};

// Writes three entries: a blank one, the fault with its line number, and the trimmed line itself.
void ClassificationReader::LineFault(const std::string& text) {
  AddClassificationError(" ");
  AddClassificationError("*** Error in line " + IntToStr(n_) + text);
  AddClassificationError("     Line(" + IntToStr(n_) + ")='" + line_ + "'");
  error_ = true;
}

void ClassificationReader::EndFault(const std::string& entry) {
  AddClassificationError(" ");
  AddClassificationError(entry);
  error_ = true;
}

// The line that ends the header is itself read as a body line. Empty lines are skipped without
// closing an open field, so a text line after a blank line still continues that field.
void ClassificationReader::ReadLine(std::string_view raw) {
  ++n_;
  line_ = plat::Trim(raw);
  if (inHeader_) {
    if (!common::EndsHeader(line_)) return;
    inHeader_ = false;
  }
  if (line_.empty()) return;
  TLineKind kind = common::BodyLineKind(line_);
  if (kind == TLineKind::Category)
    CategoryLine();
  else if (common::IsFieldLine(kind))
    FieldLine(kind);
  else
    TextLine();
}

void ClassificationReader::CategoryLine() {
  // Closing the open field first keeps text lines after a category line, even a faulted one, from
  // joining the previous category's field.
  openField_ = nullptr;
  common::TCategoryLine parsed = common::ParseCategoryLine(line_);
  const std::string& code = parsed.Code;
  if (code.empty()) return LineFault(": a category code missing.");
  // The first accepted code sets CodeWidth while it is still 0; after that each code must have
  // exactly that width, so with "1000" read first, "100" is a fault.
  if (CodeWidth == 0) {
    CodeWidth = static_cast<int32_t>(code.size());
  } else if (code.size() != static_cast<size_t>(CodeWidth)) {
    return LineFault(": length of a code differs from " + IntToStr(CodeWidth) + ".");
  }
  if (!common::IsDigitsOnly(code))
    return LineFault(": a code contains characters other than digits.");

  auto kat = std::make_unique<TKat>(code);
  kat->IsMissing = parsed.Mark == common::TCategoryMark::Missing;
  kat->IsNotApplicable = parsed.Mark == common::TCategoryMark::NotApplicable;
  bool added;
  // A code read before keeps its first record (the new one and its mark are dropped).
  int i = Categories.Add(code, std::move(kat), &added);
  // Set even for a repeated code, so the field lines that follow go to the first record, where
  // they are faulted as repeats if its fields are already filled.
  current_ = Categories.Objects(i);
  if (!added) return LineFault(": repeated initialization of " + code + " category.");
  // Categories is sorted, so a new code placed anywhere but last came out of order: "2000" then
  // "1500" puts "1500" at position 0 of 2 and faults, but the record is kept.
  if (i != Categories.Count() - 1)
    LineFault(": a category code not in proper ordering of all categories codes.");
}

void ClassificationReader::FieldLine(TLineKind kind) {
  // The field is closed first so that text lines after a faulted field line are dropped; only an
  // accepted value opens the field for continuation.
  openField_ = nullptr;
  const char* what = kind == TLineKind::Name         ? "name"
                     : kind == TLineKind::ShortLabel ? "short label"
                                                     : "description";
  std::string value = common::FieldLineValue(line_);
  if (value.empty()) {
    return LineFault(kind == TLineKind::Name         ? ": an empty name of category."
                     : kind == TLineKind::ShortLabel ? ": an empty short label of category."
                                                     : ": an empty description of category.");
  }
  if (!current_) {
    return LineFault(
        kind == TLineKind::Name
            ? ": a name definition requires an initialization of the category before."
        : kind == TLineKind::ShortLabel
            ? ": a short label requires an initialization of the category before."
            : ": a category description requires an initialization of the category before.");
  }
  std::string& field = kind == TLineKind::Name         ? current_->Name
                       : kind == TLineKind::ShortLabel ? current_->ShortLabel
                                                       : current_->Description;
  // Each field is filled once per category; a second name, short label or first description line
  // for the same category is a fault and leaves the first value.
  if (!field.empty()) {
    if (kind == TLineKind::Description)
      return LineFault(": repeated starting line of the category description in " + current_->Code +
                       " category");
    return LineFault(std::string(": repeated ") + what + " definition in " + current_->Code +
                     " category");
  }
  field = std::move(value);
  openField_ = &field;
}

void ClassificationReader::TextLine() {
  // Continuation lines are joined with one blank; with no field open, for example after a category
  // line or a faulted line, they are dropped.
  if (!openField_) return;
  *openField_ += ' ';
  *openField_ += line_;
}

// Each key word is a part of the description's marked text, which the index holds once for
// them all (as the parts of one word nested in brackets overlap).
void ClassificationReader::TakeKeyWords(int32_t index, TKat& kat) {
  std::string text;
  std::vector<std::pair<size_t, size_t>> parts;
  // MarkedParts fills text and the (start, length) of each key word within it; its result is false
  // when the brackets do not pair as required, and any parts found are still indexed.
  const bool paired = common::MarkedParts(kat.Description, text, parts);
  if (!parts.empty()) {
    // Upper-casing character by character keeps every offset unchanged and lets the index compare
    // keys as plain equality.
    for (char& c : text) c = plat::AnsiUpperChar(c);
    const size_t base = KeyWordIndex.AddText(text);
    // Word offsets are relative to text, so each is shifted by where the index placed that text.
    for (auto [start, length] : parts) KeyWordIndex.AddWord(base + start, length, index);
  }
  if (!paired)
    EndFault("*** Error in category " + kat.Code +
             ": square brackets [ ] in category description do not follow the required patterns");
}

void ClassificationReader::CleanDescription(TKat& kat) {
  std::string copy = kat.Description;
  // RemoveHiddenParts takes out the braced parts; on a fault the entry is written, but the
  // description is still cleaned and replaced.
  if (!common::RemoveHiddenParts(copy))
    EndFault("*** Error in category " + kat.Code +
             ": parentheses { } in category description do not follow the required patterns");
  // Blanks are joined before the brackets go, so a blank on each side of a lone bracket stays.
  std::string joined;
  joined.reserve(copy.size());
  // Runs of blanks shrink to one: "a   b" becomes "a b".
  for (char c : copy) {
    if (c == ' ' && !joined.empty() && joined.back() == ' ') continue;
    joined += c;
  }
  std::erase(joined, '[');
  std::erase(joined, ']');
  kat.Description = std::move(joined);
}

// Runs after the last line whatever faults the lines gave, so the end checks report as well.
void ClassificationReader::CheckAfterEnd() {
  const int count = Categories.Count();
  auto kat = [](int i) -> TKat& { return *Categories.Objects(i); };

  // Only neighbours in code order are compared: when common::CodeWithin finds code i within code i
  // - 1, record i - 1 is a group and loses IsLowest.
  for (int i = 1; i < count; ++i) {
    if (common::CodeWithin(kat(i - 1).Code, kat(i).Code)) kat(i - 1).IsLowest = false;
  }

  // The first marked category of each kind in code order gives the standard code and label.
  bool missingMet = false;
  bool notApplicableMet = false;
  // A second marked category of the same kind is a fault and leaves the first one's code and label
  // in place.
  auto standard = [this](const TKat& k, bool& met, const char* kind, std::string& code,
                         std::string& label) {
    if (met)
      return EndFault("*** Error in category " + k.Code + ": repeated declaration of standard '" +
                      kind + "' code");
    met = true;
    code = k.Code;
    label = k.Name;
  };
  for (int i = 0; i < count; ++i) {
    const TKat& k = kat(i);
    if (k.IsMissing) standard(k, missingMet, "missing data", MissingCode, MissingLabel);
    if (k.IsNotApplicable)
      standard(k, notApplicableMet, "not applicable", NotApplicableCode, NotApplicableLabel);
  }
  if (!missingMet)
    EndFault(
        "*** Error in classification file: no category declared as a standard 'missing data' code");
  if (!notApplicableMet)
    EndFault(
        "*** Error in classification file: no category declared as a standard 'not applicable' "
        "code");

  // Lowest-level categories need a description, and groups must not have one.
  for (int i = 0; i < count; ++i) {
    const TKat& k = kat(i);
    if (k.IsLowest && k.Description.empty())
      EndFault("*** Error in category " + k.Code +
               ": a description is missing for the lowest level category");
    if (!k.IsLowest && !k.Description.empty())
      EndFault("*** Error in category " + k.Code +
               ": a description available for category which is not the lowest level one");
  }

  // Every row of the scale table needs a category with the same code; categories without a row are
  // not faulted.
  common::BuildScaleList();
  for (int i = 0; i < count; ++i) {
    if (common::TSkalaKat* row = common::FindScaleRow(kat(i).Code)) row->Defined = true;
  }
  for (int r = 0; r < common::ScaleList.Count(); ++r) {
    const common::TSkalaKat* row = common::ScaleList.Objects(r);
    if (!row->Defined)
      EndFault("*** Definition of a basic QVR-2009 category " + row->Code + " is missing");
  }

  // Key words are taken from the descriptions before CleanDescription removes the brackets that
  // mark them; swapping these two loops would leave no key words.
  for (int i = 0; i < count; ++i) {
    if (!kat(i).Description.empty()) TakeKeyWords(i, kat(i));
  }
  for (int i = 0; i < count; ++i) {
    if (!kat(i).Description.empty()) CleanDescription(kat(i));
  }
  // A code's beginnings of 3 characters up to the code width are keys: the code is a word.
  if (CodeWidth >= 3) {
    for (int i = 0; i < count; ++i) {
      std::string_view code = std::string_view(kat(i).Code).substr(0, static_cast<size_t>(CodeWidth));
      KeyWordIndex.AddWord(KeyWordIndex.AddText(code), code.size(), i);
    }
  }
  // Build runs once, after every AddWord of this read.
  KeyWordIndex.Build();
}

}  // namespace

bool ReadClassificationFile(const std::string& fileName, IMessageSink& sink,
                            CategoryWindow& window) {
  // The shared state is cleared first so that a failed read leaves no part of an earlier
  // classification.
  ClassificationErrors = {};
  Categories = {};
  KeyWordIndex = {};
  std::string data = plat::ReadFileBytes(fileName);

  ClassificationReader reader;
  plat::ForEachLine(data, [&](std::string_view line) { reader.ReadLine(line); });
  // The reader has copied every line it needs, so the file's bytes are released before the checks.
  data = {};
  reader.CheckAfterEnd();

  // On failure the heading and then every collected entry go to the sink, in the order they were
  // found.
  if (reader.Failed()) {
    sink.AddErrorLine("Errors detected during opening the classification file '" + fileName + "'");
    for (const std::string& entry : ClassificationErrors) sink.AddErrorLine(entry);
  } else {
    window.ClearCategoryList();
    for (int i = 0; i < Categories.Count(); ++i) {
      TKat& k = *Categories.Objects(i);
      // The name is joined to DisplayText only for an accepted read, so each display line ends in
      // ": " and the name.
      k.DisplayText += ": " + k.Name;
      window.AppendCategoryLine(k.DisplayText);
    }
  }
  // Cleared on both outcomes, because its entries are positions in the Categories of the previous
  // read.
  PreSelected = {};
  return !reader.Failed();
}

}  // namespace coding
