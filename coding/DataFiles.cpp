/*
 * Reads the data file into Respondents, one TOsoba per record with one TZawod answer per entry of
 * Variables. It applies the stored codes of the working file and writes those codes back,
 * replacing the file as a whole. AddRecord stores each record in one piece of a Store block: the
 * answers, then one reference per labelled field, then the record text, then any zero-filled
 * values. FieldValue finds those references again by counting labelled fields in Variables, so
 * Variables and Categories must be filled before ReadInputData and stay unchanged while
 * Respondents holds records.
 */
#include "coding/DataFiles.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>

#include "coding/UiTexts.h"
#include "coding/AnswersToCode.h"
#include "coding/Categories.h"
#include "coding/CodingProject.h"
#include "coding/CodingWindow.h"
#include "coding/ListedRespondents.h"
#include "common/u063skaleZaw.h"
#include "platform/AnsiString.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/TextFile.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace coding {

// The one respondent list; ReadInputData clears and refills it, and the answers, Ids and field
// values of its people point into its Store.
TRespondentList Respondents;

// ---- Answers ----

TZawod::TZawod(bool applicable)
    : Applicable(applicable), kind_(applicable ? Kind::None : Kind::NotApplicable) {}

// Null for every kind but Category, so an uncoded, not-applicable or missing answer has no
// category object.
const TKat* TZawod::Category() const {
  return kind_ == Kind::Category ? Categories.Objects(category_) : nullptr;
}

// The view points into Categories or into the standard-code strings and stays valid only while
// those stay unchanged; an uncoded answer gives an empty view.
std::string_view TZawod::Code() const {
  switch (kind_) {
    case Kind::Category: return Categories.Objects(category_)->Code;
    case Kind::NotApplicable: return NotApplicableCode;
    case Kind::Missing: return MissingCode;
    case Kind::None: break;
  }
  return {};
}

std::string_view TZawod::CodeLabel() const {
  switch (kind_) {
    case Kind::Category: return Categories.Objects(category_)->Name;
    case Kind::NotApplicable: return NotApplicableLabel;
    case Kind::Missing: return MissingLabel;
    case Kind::None: break;
  }
  return {};
}

// No range check: the caller must pass an index valid in Categories.
void TZawod::SetCategory(int32_t categoryIndex) {
  category_ = categoryIndex;
  kind_ = Kind::Category;
}

// The found entry must be this very object, not just one with an equal code; on false the answer
// keeps its old code.
bool TZawod::SetCategory(const TKat& category) {
  int i = 0;
  if (!Categories.Find(category.Code, i) || Categories.Objects(i) != &category) return false;
  SetCategory(i);
  return true;
}

void TZawod::SetNotApplicable() {
  category_ = -1;
  kind_ = Kind::NotApplicable;
}

void TZawod::SetMissing() {
  category_ = -1;
  kind_ = Kind::Missing;
}

void TZawod::ClearCode() {
  category_ = -1;
  kind_ = Kind::None;
}

// The standard codes are tested before the category list, so they win over a category with the
// same code. An unknown code returns false and leaves the answer as it was; Applicable is never
// changed here.
bool TZawod::AssignCode(std::string_view code) {
  if (common::IsBlank(code)) {
    ClearCode();
  } else if (code == NotApplicableCode) {
    SetNotApplicable();
  } else if (code == MissingCode) {
    SetMissing();
  } else {
    int i = 0;
    // Codes are digits, for which the list's order and equality are plain character ones.
    if (!Categories.Find(code, i) || Categories.Objects(i)->Code != code) return false;
    SetCategory(i);
  }
  return true;
}

// ---- Respondents ----

void TOsoba::UpdateHasApplicable() {
  // False when the person has no answers at all.
  HasApplicable = std::any_of(Occupations.begin(), Occupations.end(),
                              [](const TZawod& a) { return a.Applicable; });
}

namespace {

// A label reference with this bit set is a label index; without it, it is a byte offset into the
// person's text, so offsets must stay below 2^31.
constexpr uint32_t LabelBit = 0x80000000u;
// Distinct values of one labelled field whose look-up is remembered; the look-up by collation
// is the costly part of reading a record.
constexpr size_t MemoLimit = 4096;

// Hash of texts that finds std::string keys by std::string_view.
struct TextHash {
  using is_transparent = void;
  // is_transparent lets the maps below be searched with a string_view, so no string is built just
  // to look a value up.
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Remembered results for texts of up to 7 characters (the usual codes and answer values), in a
// flat table keyed by their bytes: a look-up is a multiplication and a compare or two. At most
// half the slots are filled; past that, results are simply not remembered.
class FlatMemo {
 public:
  struct Slot {
    uint64_t key = 0;  // 0 = empty
    int32_t value = 0;
  };
  explicit FlatMemo(unsigned bits) : bits_(bits) {}
  // Seven bytes plus a length byte fill the 64-bit key exactly.
  static bool Fits(std::string_view s) { return s.size() <= 7; }
  // The slot holding s (key set), or the empty slot where it would go (key 0).
  Slot& Probe(std::string_view s) {
    // The table is allocated at the first probe: 2^bits slots of 16 bytes, for example 8192 slots
    // (128 KiB) for bits 13.
    if (slots_.empty()) slots_.resize(size_t{1} << bits_);
    const uint64_t key = Key(s);
    const size_t mask = slots_.size() - 1;
    // The multiplication spreads the key's bits, and the top bits_ bits choose the starting slot.
    size_t i = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
    while (slots_[i].key != 0 && slots_[i].key != key) i = (i + 1) & mask;
    return slots_[i];
  }
  // Fills the empty slot that Probe(s) returned; false when the table is full enough.
  bool Remember(Slot& slot, std::string_view s, int32_t value) {
    // With bits 13 this stops after 4096 entries; the caller then looks the value up again on
    // every later use.
    if (used_ >= slots_.size() / 2) return false;
    slot.key = Key(s);
    slot.value = value;
    ++used_;
    return true;
  }

 private:
  static uint64_t Key(std::string_view s) {
    // The length plus one goes in the top byte, so no key is 0, not even the empty text's (1 <<
    // 56). Texts that differ only by trailing zero bytes still get different keys: "12" gives (3
    // << 56) | '1' | ('2' << 8).
    uint64_t k = static_cast<uint64_t>(s.size() + 1) << 56;
    for (size_t i = 0; i < s.size(); ++i) k |= static_cast<uint64_t>(static_cast<unsigned char>(s[i])) << (8 * i);
    return k;
  }
  unsigned bits_;
  std::vector<Slot> slots_;
  size_t used_ = 0;
};

// Labelled means declared and given answer labels; a declared field without labels is read
// straight from the record text.
bool IsLabelled(const TDokumZaw& v, int n) {
  return v.FieldStart[n] > 0 && v.FieldAnswers[n].Count() > 0;
}

// Filter rule: no filter, a range of zero-filled values, or any character but a blank.
bool PassesFilter(const TDokumZaw& v, std::string_view record) {
  // The comparisons are plain string ones, so a range matches numeric order only because the value
  // and both bounds are zero-filled to FilterWidth.
  if (v.FilterStart <= 0) return true;
  std::string_view t = plat::CopyView(record, v.FilterStart, v.FilterWidth);
  // Without a range, any non-blank character passes.
  if (v.FilterLow.empty()) return !common::IsBlank(t);
  // A full-width value that does not start with a blank is compared as it stands, with no
  // allocation.
  if (t.size() == static_cast<size_t>(v.FilterWidth) && t[0] != ' ')  // zero-filling changes nothing
    return std::string_view(v.FilterLow) <= t && t <= std::string_view(v.FilterHigh);
  std::string padded = common::ZeroPadLeft(t, v.FilterWidth);
  return v.FilterLow <= padded && padded <= v.FilterHigh;
}

}  // namespace

// k is the answer index and n the field number, 1..MaxInfoFields; an out-of-range or undeclared
// field gives an empty view.
std::string_view TOsoba::FieldValue(size_t k, int n) const {
  if (k >= Variables.size() || k >= Occupations.size() || n < 1 || n > MaxInfoFields) return {};
  const TDokumZaw& v = *Variables[k];
  if (v.FieldStart[n] <= 0) return {};
  if (v.FieldAnswers[n].Count() == 0) return plat::CopyView(Record(), v.FieldStart[n], v.FieldWidth[n]);
  size_t slot = 0;
  // The reference slot is the number of labelled fields before this one, counted in the order
  // FindLabelledFields uses: variables in order, then fields 1..13. If Variables has changed since
  // the load, the count points at another field.
  for (size_t kk = 0; kk < k; ++kk)
    for (int nn = 1; nn <= MaxInfoFields; ++nn) slot += IsLabelled(*Variables[kk], nn);
  for (int nn = 1; nn < n; ++nn) slot += IsLabelled(v, nn);
  // A person stored with fewer references than the count gives an empty view, not a read past its
  // block.
  if (slot >= Occupations.refCount_) return {};
  uint32_t ref = LabelRefs()[slot];
  // A label reference gives the label's text; any other reference is an offset into the record
  // text or into the zero-filled values stored after it.
  if (ref & LabelBit) return v.FieldAnswers[n].Objects(static_cast<int>(ref & ~LabelBit))->Text;
  return std::string_view(Text() + ref, static_cast<size_t>(v.FieldWidth[n]));
}

// Record texts and answers in large blocks: one allocation per block instead of several per
// record. Where the system offers huge pages the blocks ask for them: a million records take
// some hundred thousand first-touch page faults otherwise, which cost more than the reading.
namespace {

// 2 MiB, the huge-page size on common x86-64 systems.
constexpr size_t HugePage = size_t{2} << 20;

struct FreeBlock {
  void operator()(char* p) const { std::free(p); }
};

std::unique_ptr<char, FreeBlock> NewBlock(size_t size) {
  // aligned_alloc requires the size to be a multiple of the alignment, so the size is rounded up
  // to whole 2 MiB pieces.
  size = (size + HugePage - 1) / HugePage * HugePage;
  char* p = static_cast<char*>(std::aligned_alloc(HugePage, size));
  if (!p) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  ::madvise(p, size, MADV_HUGEPAGE);  // only advice: without huge pages nothing changes
#endif
  return std::unique_ptr<char, FreeBlock>(p);
}

}  // namespace

// Blocks only grow in number, and none is freed before Clear replaces the whole store. Pointers
// into them stay valid because the vector moves only the owning pointers.
struct TRespondentList::Store {
  static constexpr size_t BlockSize = size_t{4} << 20;
  // Each allocation starts on this alignment, so the answers at its start are aligned for TZawod.
  static constexpr size_t Align = alignof(TZawod) > alignof(uint32_t) ? alignof(TZawod) : alignof(uint32_t);
  std::vector<std::unique_ptr<char, FreeBlock>> blocks;
  char* next = nullptr;
  size_t left = 0;
  // The labelled fields of a record, in record order, each with its remembered look-ups:
  // field value -> label index, or -1 when the value has none. Taken from Variables at the
  // first record.
  struct LabelledField {
    const TDokumZaw* var;
    int n;
    FlatMemo shortMemo;
    std::unordered_map<std::string, int32_t, TextHash, std::equal_to<>> memo;
  };
  std::vector<LabelledField> labelled;
  bool labelledKnown = false;
  std::vector<uint32_t> refs;  // scratch of AddRecord
  std::string extra;           // scratch of AddRecord

  void* Allocate(size_t bytes) {
    // Rounds up to a multiple of Align, which works because alignments are powers of two.
    bytes = (bytes + Align - 1) & ~(Align - 1);
    // The rest of the current block is abandoned; a request larger than BlockSize gets a block of
    // its own, rounded up to 2 MiB.
    if (bytes > left) {
      size_t size = (std::max(BlockSize, bytes) + HugePage - 1) / HugePage * HugePage;
      blocks.push_back(NewBlock(size));
      next = blocks.back().get();
      left = size;
    }
    void* p = next;
    next += bytes;
    left -= bytes;
    return p;
  }

  // Labelled fields are listed at the first record and kept until Clear, so later changes to
  // Variables are not seen here.
  void FindLabelledFields() {
    labelled.clear();
    for (const auto& var : Variables)
      for (int n = 1; n <= MaxInfoFields; ++n)
        if (IsLabelled(*var, n)) labelled.push_back({var.get(), n, FlatMemo(13), {}});
    labelledKnown = true;
  }

  // The label of a field's value (raw, as the record holds it), or -1.
  int32_t FindLabel(LabelledField& f, std::string_view raw) {
    // Short values go only to the flat table, and when it is full their results are not
    // remembered. Longer values use the map up to MemoLimit entries and beyond that are looked up
    // every time.
    if (FlatMemo::Fits(raw)) {
      FlatMemo::Slot& slot = f.shortMemo.Probe(raw);
      if (slot.key) return slot.value;
      int32_t found = LookUpLabel(f, raw);
      f.shortMemo.Remember(slot, raw, found);
      return found;
    }
    auto it = f.memo.find(raw);
    if (it != f.memo.end()) return it->second;
    int32_t found = LookUpLabel(f, raw);
    if (f.memo.size() < MemoLimit) f.memo.emplace(std::string(raw), found);
    return found;
  }

  static int32_t LookUpLabel(const LabelledField& f, std::string_view raw) {
    int i = 0;
    // The raw value is zero-filled to the field's width before the look-up, since label codes are
    // stored zero-padded.
    return f.var->FieldAnswers[f.n].Find(common::ZeroPadLeft(raw, f.var->FieldWidth[f.n]), i) ? i : -1;
  }
};

TRespondentList::TRespondentList() : store_(std::make_unique<Store>()) {}
TRespondentList::~TRespondentList() = default;

// people_ is cleared before the store whose blocks its answers point into is freed; the new store
// lists the labelled fields again at its first record.
void TRespondentList::Clear() {
  people_.clear();
  store_ = std::make_unique<Store>();
}

TOsoba& TRespondentList::AddRecord(std::string_view record) {
  // Field rule: labelled fields are looked up now; a value without a label is kept
  // zero-filled, past the record's text when it differs from what the record holds.
  Store& st = *store_;
  // The same list of labelled fields must serve every record, because FieldValue counts references
  // in that order.
  if (!st.labelledKnown) st.FindLabelledFields();
  st.refs.clear();
  st.extra.clear();
  for (Store::LabelledField& f : st.labelled) {
    const int32_t start = f.var->FieldStart[f.n], width = f.var->FieldWidth[f.n];
    std::string_view raw = plat::CopyView(record, start, width);
    int32_t label = st.FindLabel(f, raw);
    if (label >= 0) {
      st.refs.push_back(LabelBit | static_cast<uint32_t>(label));
    } else if (raw.size() == static_cast<size_t>(width) && raw[0] != ' ') {
      // The offset is 0-based into the record text, hence start - 1.
      st.refs.push_back(static_cast<uint32_t>(start - 1));  // zero-filling changes nothing
    } else {
      // The value is stored zero-filled after the record text; the offset counts from the start of
      // the text.
      st.refs.push_back(static_cast<uint32_t>(record.size() + st.extra.size()));
      st.extra += common::ZeroPadLeft(raw, width);
    }
  }

  const size_t answers = Variables.size();
  const size_t answerBytes = answers * sizeof(TZawod);
  const size_t refBytes = st.refs.size() * sizeof(uint32_t);
  // The layout is answers, then references, then the record text, then the extra values. For 3
  // variables, 2 labelled fields, an 80-character record and one padded value of width 3, that is
  // 3 * sizeof(TZawod) + 8 + 80 + 3 bytes, rounded up to Align.
  char* block = static_cast<char*>(st.Allocate(answerBytes + refBytes + record.size() + st.extra.size()));
  auto* answer = reinterpret_cast<TZawod*>(block);
  // Each answer starts uncoded and is applicable only when the record passes its variable's
  // filter; ReadWorkingFile may overwrite this.
  for (size_t k = 0; k < answers; ++k) new (answer + k) TZawod(PassesFilter(*Variables[k], record));
  if (refBytes) std::memcpy(block + answerBytes, st.refs.data(), refBytes);
  char* text = block + answerBytes + refBytes;
  if (!record.empty()) std::memcpy(text, record.data(), record.size());
  if (!st.extra.empty()) std::memcpy(text + record.size(), st.extra.data(), st.extra.size());

  TOsoba& person = people_.emplace_back();
  person.Occupations.data_ = answer;
  person.Occupations.count_ = static_cast<uint32_t>(answers);
  person.Occupations.refCount_ = static_cast<uint32_t>(st.refs.size());
  person.recordLength_ = static_cast<uint32_t>(record.size());
  // Id is a view into the stored record, valid until Clear.
  person.Id = plat::CopyView(person.Record(), RespIdStart, RespIdWidth);
  return person;
}

// ---- Files ----

namespace {

const std::string Breaks = " **** THIS ERROR BREAKS THE EXECUTION OF THE PROGRAM ****";
const std::string PreviousCodes = " When processing previously coded symbols from file: ";

std::string WorkingPath() { return ProjectDir + DataFileName + std::string(ExtWorking); }
std::string WorkingName() { return DataFileName + std::string(ExtWorking); }
std::string DataName() { return DataFileName + DataFileExt; }

std::string Num(int64_t n) { return plat::IntToStr(n); }

// The working file's path, empty when there is none. A folder of that name is no missing
// working file but a fault of its own.
std::string ExistingWorkingFile() {
  // A path that exists but is not a file throws instead of being taken as no working file.
  const std::string working = plat::ResolveExistingFile(WorkingPath());
  if (plat::PathExists(working) && !plat::FileExists(working))
    throw plat::IOError(working, "Cannot read the working file, it is a folder");
  return plat::FileExists(working) ? working : std::string();
}

}  // namespace

// The largest last column of the respondent ID and of any declared information field; filter
// columns do not count. Example: ID at 1 width 6 and a field at 10 width 3 give 12. With no
// variables the result is 0, whatever the ID.
int64_t RequiredRecordLength() {
  if (Variables.empty()) return 0;
  int64_t required = static_cast<int64_t>(RespIdStart) + RespIdWidth - 1;
  for (const auto& v : Variables)
    for (int n = 1; n <= MaxInfoFields; ++n)
      if (v->FieldStart[n] > 0)
        required = std::max(required, static_cast<int64_t>(v->FieldStart[n]) + v->FieldWidth[n] - 1);
  return required;
}

bool ReadInputData(CodingWindow& window) {
  const std::string path = ProjectDir + DataFileName + DataFileExt;
  window.ShowProgress("Reading input data from file " + path);
  // On a failure below, Respondents keeps the records read so far.
  Respondents.Clear();
  const int64_t required = RequiredRecordLength();
  {
    plat::TextReader in(plat::ResolveExistingFile(path));
    std::string line;
    while (in.ReadLine(line)) {
      // One short record stops the whole read, since its fields could not be cut from it.
      if (static_cast<int64_t>(line.size()) < required) {
        in.Close();
        window.ShowMessage("*** ERROR IN DATA FILE " + ProjectName + " *** When reading input data" +
                           " from file: " + path + " a data record has been found with a length" +
                           " shorter than expected maximum location of a data field=" +
                           Num(required) + " (length of current data record=" +
                           Num(static_cast<int64_t>(line.size())) + ").");
        return false;
      }
      Respondents.AddRecord(line);
    }
  }

  // The stored codes overwrite the filters' applicability, so HasApplicable is worked out only
  // after them.
  if (!ReadWorkingFile(WorkingFileRead, window)) return false;
  for (TOsoba& person : Respondents) person.UpdateHasApplicable();

  int32_t respondentCount = 0, applicableCount = 0, notCodedCount = 0;
  CountCases(respondentCount, applicableCount, notCodedCount);
  // Coded answers are applicable answers minus the uncoded ones.
  CodedAtStart = applicableCount - notCodedCount;
  TotalToCode = applicableCount;
  CodedCount = CodedAtStart;
  if (respondentCount == 0) {
    window.ShowMessage(
        "**** ERROR IN INPUT DATA FILE **** There is nothing to be coded in input data file: " +
        path + Breaks);
    return false;
  }

  // The answer lists and the chooser are built only after every check has passed.
  AnswersToCode.Build();
  ListedRespondents.Build(false);
  window.ShowRespondents(ListedRespondents.Indices());

  window.ReportLine(UiText(60) + " " + path);
  window.ReportLine("Data set contains " + Num(Respondents.Count()) + " data records.");
  if (WorkingFileRead) window.ReportLine(UiText(61) + " " + WorkingPath());
  window.ReportLine(UiText(62) + " " + Num(respondentCount) + " " + UiText(63));
  std::string summary = UiText(67) + " " + Num(applicableCount) + " " + UiText(68);
  if (notCodedCount == 0)
    summary += UiText(64);
  else
    summary += UiText(65) + " " + Num(notCodedCount) + " " + UiText(66);
  window.ReportLine(summary);
  return true;
}

// The working file holds one line per respondent in data-file order: the ID in columns
// 1..RespIdWidth, then CodeWidth columns per answer. With RespIdWidth 4, CodeWidth 3 and two
// variables, the codes are in columns 5-7 and 8-10. Lines after the last respondent are ignored.
bool ReadWorkingFile(bool& read, CodingWindow& window) {
  read = false;
  const std::string working = ExistingWorkingFile();
  if (working.empty()) return true;
  plat::TextReader in(working);
  std::string w;
  // Each distinct stored code is looked up once: the answer it gives, or none (-1).
  std::vector<TZawod> answers;
  FlatMemo memo(15);
  std::unordered_map<std::string, int32_t, TextHash, std::equal_to<>> others;  // longer codes, overflow
  auto resolve = [&](std::string_view code) -> int32_t {
    TZawod coded(true);
    if (!coded.AssignCode(code)) return -1;
    // The stored codes decide applicability, whatever the filter said.
    coded.Applicable = coded.Code() != NotApplicableCode;
    answers.push_back(coded);
    return static_cast<int32_t>(answers.size() - 1);
  };
  FetchAhead fetch;
  auto next = Respondents.begin();
  for (size_t i = 0; i < Respondents.size(); ++i, ++next) {
    TOsoba& person = *next;
    fetch.Step();
    if (!in.ReadLine(w)) {
      in.Close();
      window.ShowMessage("**** ERROR IN DATA FILES ****" + PreviousCodes + WorkingName() +
                         " the number of data records has been detected to be lower than" +
                         " in original input data file " + DataName() + Breaks);
      return false;
    }
    std::string_view storedId = plat::CopyView(w, 1, RespIdWidth);
    // Records are matched by position, and a different ID in the same position stops the read.
    if (storedId != person.Id) {
      std::string message = "**** FATAL ERROR IN DATA FILES ****" + PreviousCodes + WorkingName() +
                            " it has been detected in data record No " + Num(static_cast<int64_t>(i) + 1) +
                            " that the respondent's ID \"" + std::string(storedId) +
                            "\" differs from" + " respondent's ID number \"" + std::string(person.Id) +
                            "\" read from the data input file:" + DataName() + Breaks;
      in.Close();
      window.ShowMessage(message);
      return false;
    }
    int64_t p = static_cast<int64_t>(RespIdWidth) + 1;
    for (TZawod& answer : person.Occupations) {
      std::string_view code = plat::CopyView(w, p, CodeWidth);
      p += CodeWidth;
      int32_t known;
      FlatMemo::Slot* slot = FlatMemo::Fits(code) ? &memo.Probe(code) : nullptr;
      if (slot && slot->key) {
        known = slot->value;
      } else if (auto it = others.find(code); it != others.end()) {
        known = it->second;
      } else {
        known = resolve(code);
        // Codes that are too long for the flat table, or that arrive once it is half full, go to
        // the map, which has no size limit.
        if (!slot || !memo.Remember(*slot, code, known)) others.emplace(std::string(code), known);
      }
      if (known < 0) {
        std::string message = "**** FATAL ERROR IN DATA FILES ****" + PreviousCodes + WorkingName() +
                              " a symbol \"" + std::string(code) + "\" has been found, which" +
                              " does not exist in classification " +
                              std::string(ClassificationNames[0].English) + Breaks;
        in.Close();
        window.ShowMessage(message);
        return false;
      }
      // The whole answer is replaced, its applicability included.
      answer = answers[static_cast<size_t>(known)];
    }
  }
  in.Close();
  // Only a working file that fits the data replaces the backup: a damaged one must not take
  // the place of the good copy that the backup may be.
  BackupWorkingFile();
  read = true;
  return true;
}

// False when there is no working file; the backup is written through an atomic file and takes
// effect only at Commit.
bool BackupWorkingFile() {
  const std::string working = ExistingWorkingFile();
  if (working.empty()) return false;
  plat::TextReader in(working);
  plat::AtomicTextFile out(plat::ResolveExistingFile(ProjectDir + DataFileName + std::string(ExtWorkingBackup)));
  std::string line;
  while (in.ReadLine(line)) out.WriteLine(line);
  in.Close();
  out.Commit();
  return true;
}

// The slot width is the longest text rounded up to a multiple of 8, for example 8 for lengths 3, 0
// and 1. Each text is stored at i * width, padded with blanks, and its own length is kept.
TextSlots::TextSlots(const std::vector<std::string>& texts) {
  for (const auto& t : texts) width_ = std::max(width_, (t.size() + 7) / 8 * 8);
  data_.assign(texts.size() * width_, ' ');
  sizes_.reserve(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    data_.replace(i * width_, texts[i].size(), texts[i]);
    sizes_.push_back(static_cast<uint32_t>(texts[i].size()));
  }
}

// The order is the categories in list order, then an empty text at index Count (no code), then the
// not-applicable code, then the missing code.
std::vector<std::string_view> SlotCodes() {
  std::vector<std::string_view> codes;
  codes.reserve(static_cast<size_t>(Categories.Count()) + 3);
  for (const auto& entry : Categories) codes.push_back(entry.object->Code);
  codes.push_back({});
  codes.push_back(NotApplicableCode);
  codes.push_back(MissingCode);
  return codes;
}

constexpr size_t WriteChunk = size_t{1} << 20;

LineWriter::LineWriter(plat::AtomicTextFile& out) : out_(out), buf_(WriteChunk, '\0'), next_(buf_.data()) {}

// Writes what is buffered, then grows the buffer when the coming line needs more room than it has.
void LineWriter::Flush(size_t room) {
  out_.Write(std::string_view(buf_.data(), static_cast<size_t>(next_ - buf_.data())));
  if (room > buf_.size()) buf_.resize(room);
  next_ = buf_.data();
}

void SaveWorkingFile(CodingWindow& window) {
  const std::string path = WorkingPath();
  try {
    plat::AtomicTextFile out(plat::ResolveExistingFile(path));
    const std::vector<std::string_view> slotCodes = SlotCodes();
    const size_t count = static_cast<size_t>(Categories.Count());
    std::vector<std::string> texts(slotCodes.begin(), slotCodes.end());
    // An uncoded answer is written as CodeWidth blanks, so the columns of the answers after it
    // stay in place.
    texts[count].assign(static_cast<size_t>(std::max(CodeWidth, 0)), ' ');  // no code
    const TextSlots codes(texts);
    LineWriter lines(out);
    FetchAhead fetch;
    for (const TOsoba& person : Respondents) {
      fetch.Step();
      // The room asked for is an upper bound, since no code text is longer than the slot width;
      // the 2 extra bytes are for the line end.
      char* p = lines.Line(person.Id.size() + person.Occupations.size() * codes.Width() + 2);
      p = PutText(p, person.Id);
      for (const TZawod& answer : person.Occupations) p = codes.Put(p, CodeSlot(answer, count));
      lines.EndLine(p);
    }
    lines.Flush();
    out.Commit();
  } catch (const plat::IOError& e) {
    // The message names the file once, after the reason.
    std::string reason = e.what();
    const std::string tail = ": " + e.FileName();
    if (reason.size() >= tail.size() && reason.compare(reason.size() - tail.size(), tail.size(), tail) == 0)
      reason.resize(reason.size() - tail.size());
    throw plat::IOError(path, "The working file was not saved and the previous one is kept (" + reason + ")");
  }
  // The flags and the report change only after Commit has succeeded.
  ResultsChanged = false;
  WorkingFileSaved = true;
  window.ReportLine(" ");
  window.ReportLine("*** " + common::DateTimeStamp(plat::Now()));
  window.ReportLine(UiText(70) + " " + path);
}

void CountCases(int32_t& respondentCount, int32_t& applicableCount, int32_t& notCodedCount) {
  CaseCounts counts;
  FetchAhead fetch;
  for (const TOsoba& person : Respondents) {
    fetch.Step();
    counts.Add(person);
  }
  respondentCount = counts.respondents;
  applicableCount = counts.applicable;
  notCodedCount = counts.notCoded;
}

}  // namespace coding
