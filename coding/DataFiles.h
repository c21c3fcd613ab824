// The survey data in memory (respondents and their occupation answers) and the working file
// that carries the codes assigned so far from one run to the next.
//
// Memory: a survey file may hold a million records, so nothing is copied per field. Each
// record's text is stored once, in a block owned by Respondents together with the record's
// answers; an answer's information fields are views into that text (or into the text of its
// answer label, TTekstOdp::Text), and an answer's code and label are not copied either: the
// answer holds the position in Categories of the category it was given, and TZawod::Code and
// TZawod::CodeLabel read that TKat's Code and Name; the two standard codes are marked as such
// and read from the session state (NotApplicableCode/NotApplicableLabel,
// MissingCode/MissingLabel), which holds the M and N categories' codes and names. The views
// stay valid until the next ReadInputData (or Respondents.Clear), the category positions until
// the next classification read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class AtomicTextFile;
}

namespace coding {

class CodingWindow;
class TKat;

// One occupation answer of one respondent. Eight bytes: a million records of four answers
// are held at once.
class TZawod {
 public:
  // Not applicable: NotApplicableCode with NotApplicableLabel; applicable: no code.
  explicit TZawod(bool applicable);

  bool Applicable;

  // The assigned code: empty = not coded; otherwise a category's Code, NotApplicableCode or
  // MissingCode (CodeWidth characters).
  std::string_view Code() const;
  // The category's Name, NotApplicableLabel or MissingLabel; empty when not coded.
  std::string_view CodeLabel() const;
  bool HasCode() const { return kind_ != Kind::None; }
  bool IsNotApplicable() const { return kind_ == Kind::NotApplicable; }  // NotApplicableCode given
  // The category given by the coder or the working file (its position in Categories), or
  // nullptr / -1 for no code and for the two standard codes given through the session state.
  const TKat* Category() const;
  int32_t CategoryIndex() const { return kind_ == Kind::Category ? category_ : -1; }

  // The coding actions.
  void SetCategory(int32_t categoryIndex);  // Code := its Code, CodeLabel := its Name
  bool SetCategory(const TKat& category);   // false (unchanged) when not one of Categories
  void SetNotApplicable();                  // NotApplicableCode, NotApplicableLabel
  void SetMissing();                        // MissingCode, MissingLabel
  void ClearCode();                         // Code and CodeLabel empty
  // Assigns a code as the working file stores it: a blank code clears; NotApplicableCode and
  // MissingCode (exact comparison) come next; any other code must be a category of Categories.
  // False, and the answer unchanged, when it is none.
  bool AssignCode(std::string_view code);

 private:
  enum class Kind : uint8_t { None, Category, NotApplicable, Missing };
  Kind kind_ = Kind::None;
  int32_t category_ = -1;
};

// The answers of one respondent: entry k belongs to Variables[k].
class TAnswerList {
 public:
  size_t size() const { return count_; }
  int32_t Count() const { return static_cast<int32_t>(count_); }
  bool empty() const { return count_ == 0; }
  TZawod& operator[](size_t k) { return data_[k]; }
  const TZawod& operator[](size_t k) const { return data_[k]; }
  TZawod* begin() { return data_; }
  TZawod* end() { return data_ + count_; }
  const TZawod* begin() const { return data_; }
  const TZawod* end() const { return data_ + count_; }

 private:
  friend class TOsoba;
  friend class TRespondentList;
  // The respondent's stored block: the answers, then the label references, then the text.
  TZawod* data_ = nullptr;
  uint32_t count_ = 0;
  uint32_t refCount_ = 0;
};

// One respondent: one record of the survey data file.
class TOsoba {
 public:
  // The respondent ID exactly as cut from the record (RespIdWidth characters from column
  // RespIdStart, blanks kept).
  std::string_view Id;
  bool HasApplicable = false;  // some answer is applicable

 private:
  friend class TRespondentList;
  uint32_t recordLength_ = 0;

 public:
  TAnswerList Occupations;

  // HasApplicable := some answer of Occupations is applicable.
  void UpdateHasApplicable();

  // The respondent's text of information field n (1..13) of answer k, after the answer-label
  // look-up made when the record was read: the label's text when the field's value has one,
  // the zero-filled value when the field has labels but not this one, the raw text when it
  // has none; empty when the variable declares no field n.
  std::string_view FieldValue(size_t k, int n) const;

  // The record as read.
  std::string_view Record() const { return std::string_view(Text(), recordLength_); }

 private:
  // One entry per labelled field of every answer (in variable order, then field order): the
  // label's index in FieldAnswers[n] with the top bit set, or the offset of the field's value
  // in the stored text, which past the record holds zero-filled values.
  const uint32_t* LabelRefs() const {
    return reinterpret_cast<const uint32_t*>(Occupations.data_ + Occupations.count_);
  }
  const char* Text() const { return reinterpret_cast<const char*>(LabelRefs() + Occupations.refCount_); }
};

// Respondents in the order of the survey data file; index i is record i + 1. Owns the stored
// record texts and answers; addresses stay fixed while respondents are added.
class TRespondentList {
 public:
  TRespondentList();
  ~TRespondentList();
  TRespondentList(const TRespondentList&) = delete;
  TRespondentList& operator=(const TRespondentList&) = delete;

  size_t size() const { return people_.size(); }
  int32_t Count() const { return static_cast<int32_t>(people_.size()); }
  bool empty() const { return people_.empty(); }
  TOsoba& operator[](size_t i) { return people_[i]; }
  const TOsoba& operator[](size_t i) const { return people_[i]; }
  auto begin() { return people_.begin(); }
  auto end() { return people_.end(); }
  auto begin() const { return people_.begin(); }
  auto end() const { return people_.end(); }

  // Drops every respondent and the stored texts.
  void Clear();
  // A new last respondent made from one data record by the rules of the survey data file
  // (RespIdStart/RespIdWidth, and Variables with their filters, information fields and answer
  // labels). The record should reach the required length (RequiredRecordLength); shorter
  // parts read as empty, never out of bounds. Call Clear first when Variables have changed.
  TOsoba& AddRecord(std::string_view record);

 private:
  struct Store;
  std::deque<TOsoba> people_;
  std::unique_ptr<Store> store_;
};

extern TRespondentList Respondents;

// The largest last column of the respondent ID and of every declared information field.
int64_t RequiredRecordLength();

// Reads the survey data file ProjectDir + DataFileName + DataFileExt into Respondents, lays the
// working file over it, counts, fills the respondent chooser and reports. False (after a
// message box) when the data do not fit. Throws plat::IOError when a file cannot be read.
bool ReadInputData(CodingWindow& window);
// Lays the working file over Respondents, then backs it up; read becomes true only when a
// working file was read to its end. False (after a message box) when it does not fit the data,
// and then the backup stays as it was. A folder in the working file's place is an
// input/output error.
bool ReadWorkingFile(bool& read, CodingWindow& window);
// Copies the working file to its backup (".~zd"), replacing the backup atomically. False when
// there is no working file.
bool BackupWorkingFile();
// Writes the working file from Respondents, replacing the old one atomically; only then clears
// ResultsChanged, sets WorkingFileSaved and reports. On failure throws plat::IOError, and the
// previous working file, the flags and the report stay as they were.
void SaveWorkingFile(CodingWindow& window);
// Respondents with an applicable answer, applicable answers, and those of them without a code.
void CountCases(int32_t& respondentCount, int32_t& applicableCount, int32_t& notCodedCount);
// The same counts gathered one respondent at a time, for a pass over them that does more.
struct CaseCounts {
  int32_t respondents = 0, applicable = 0, notCoded = 0;
  void Add(const TOsoba& person) {
    bool any = false;
    for (const TZawod& answer : person.Occupations) {
      if (!answer.Applicable) continue;
      any = true;
      ++applicable;
      if (!answer.HasCode()) ++notCoded;
    }
    if (any) ++respondents;
  }
};

// ---- For the passes over all respondents, and the writers of a line per respondent ----
// A million lines of a few short fields each: a call to append or memcpy per field costs more
// than writing the file, so fields are copied as fixed-size moves into a buffer written in
// place, through a local pointer (a pointer kept in an object is reloaded after every store
// through a char pointer).

// Respondents' blocks lie far apart: a pass over all of them in order asks for the blocks of a
// few respondents ahead, once per respondent passed.
class FetchAhead {
 public:
  FetchAhead() : ahead_(Respondents.begin()), end_(Respondents.end()) {
    for (int r = 0; r < 16 && ahead_ != end_; ++r) ++ahead_;
  }
  void Step() {
    if (ahead_ == end_) return;
#if defined(__GNUC__)
    __builtin_prefetch(ahead_->Occupations.begin());
    __builtin_prefetch(ahead_->Id.data());
#endif
    ++ahead_;
  }

 private:
  decltype(Respondents.begin()) ahead_, end_;
};

// An answer's place in a table of texts by code laid out as SlotCodes: its category's position
// in Categories, or past the categories no code, not applicable and missing.
inline size_t CodeSlot(const TZawod& answer, size_t categoryCount) {
  const int32_t i = answer.CategoryIndex();
  if (i >= 0 && static_cast<size_t>(i) < categoryCount) return static_cast<size_t>(i);
  if (!answer.HasCode()) return categoryCount;
  return categoryCount + (answer.IsNotApplicable() ? 1 : 2);
}
// The codes in CodeSlot's order: every category's code, then "" (no code), NotApplicableCode and
// MissingCode.
std::vector<std::string_view> SlotCodes();

// Copies s to p; the end of the copy.
inline char* PutText(char* p, std::string_view s) {
  if (!s.empty()) std::memcpy(p, s.data(), s.size());
  return p + s.size();
}

// Short texts by number, each in a slot of one width (a multiple of 8, blank-padded).
class TextSlots {
 public:
  explicit TextSlots(const std::vector<std::string>& texts);
  size_t Width() const { return width_; }  // bytes that Put may write for one text
  // Copies text i to p, which has room for Width() bytes; the end of the text.
  char* Put(char* p, size_t i) const {
    const char* s = data_.data() + i * width_;
    switch (width_) {  // the usual widths as one move each
      case 8: std::memcpy(p, s, 8); break;
      case 16: std::memcpy(p, s, 16); break;
      case 24: std::memcpy(p, s, 24); break;
      case 32: std::memcpy(p, s, 32); break;
      default: std::memcpy(p, s, width_);
    }
    return p + sizes_[i];
  }

 private:
  std::string data_;
  std::vector<uint32_t> sizes_;
  size_t width_ = 8;
};

// Lines gathered into large pieces for an AtomicTextFile, each ending in CR LF as WriteLine
// ends it.
class LineWriter {
 public:
  explicit LineWriter(plat::AtomicTextFile& out);
  // Where the next line goes, with room for `bytes` bytes (CR LF and each slot's full width
  // counted).
  char* Line(size_t bytes) {
    if (static_cast<size_t>(next_ - buf_.data()) + bytes > buf_.size()) Flush(bytes);
    return next_;
  }
  // Ends the line written up to end with CR LF.
  void EndLine(char* end) {
    end[0] = '\r';
    end[1] = '\n';
    next_ = end + 2;
  }
  // Writes what is gathered (to be called once, after the last line).
  void Flush() { Flush(0); }

 private:
  void Flush(size_t room);
  plat::AtomicTextFile& out_;
  std::string buf_;
  char* next_;
};

}  // namespace coding
