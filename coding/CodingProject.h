// The coder's session state: what the project's files are called, how far Open project has
// come, what the coding-parameters file declared, the classification's standard codes, the
// options, the current position and the last code. One instance for the whole run; the
// engine and the window read and change these variables directly.
//
// Also the coding-parameters reader and its records (an occupation variable, an answer label).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/StringList.h"

namespace coding {

class CodingWindow;

// An answer label of an information field ("T" after "I" n), or a 14-group label ("T" after
// "X14").
class TTekstOdp {
 public:
  TTekstOdp(std::string code, std::string text);
  std::string Code;  // zero-padded to the field's width; for a group "01".."14", "98", "99"
  std::string Text;
};

// Information fields and scales are numbered from 1, as in the file; element 0 is unused.
inline constexpr int MaxInfoFields = 13;
inline constexpr int MaxScales = 6;

// One occupation variable, made by one accepted "J" line.
class TDokumZaw {
 public:
  TDokumZaw(std::string mnemo, std::string name);

  std::string Name;
  std::string Mnemo;  // 1 to 5 of 0-9 A-Z _, upper case, not starting with a digit
  int32_t FilterStart = 0;  // 0 = no filter
  int32_t FilterWidth = 0;
  std::string FilterLow;   // zero-padded to FilterWidth; empty = no range
  std::string FilterHigh;
  std::array<int32_t, MaxInfoFields + 1> FieldStart{};  // 0 = field not declared
  std::array<int32_t, MaxInfoFields + 1> FieldWidth{};
  std::array<std::string, MaxInfoFields + 1> FieldText{};
  std::array<plat::SortedStringList<TTekstOdp>, MaxInfoFields + 1> FieldAnswers{};  // key Code
  bool HasScales = false;
  std::array<std::string, MaxScales + 1> ScaleMnemo{};  // empty = scale d not declared
  std::array<std::string, MaxScales + 1> ScaleName{};
  std::string Group14Mnemo;  // empty = no 14-group variable
  std::string Group14Name;
  plat::SortedStringList<TTekstOdp> Group14Labels;  // key Code
};

// ---- Project file names (Open project) ----
extern std::string ProjectDir;    // folder of the parameters file, ending in the separator
extern std::string ProjectName;   // parameters file name, cut before its first "."
extern std::string DataFileName;  // data file name cut before its first "."; between steps 2
                                  // and 3 of Open project the classification file's full path
extern std::string DataFileExt;   // from the data file's first "." on, or empty

// ---- Step flags and change flags ----
extern bool ParamsLoaded;
extern bool ClassificationLoaded;
extern bool DataLoaded;
extern bool WorkingFileRead;   // a working file was read to its end by the last data load
extern bool ResultsChanged;    // codes changed since the working file was last written
extern bool WorkingFileSaved;  // the working file was written during this run
extern bool NotepadChanged;

// ---- Session times and counters ----
extern plat::TDateTime SessionStart;
extern plat::TDateTime SessionEnd;
extern int32_t CodedAtStart;
extern int32_t CodedCount;
extern int32_t TotalToCode;

// ---- Declarations of the coding-parameters file (rewritten by every read) ----
extern int32_t RespIdStart;  // 0 = no respondent ID declared
extern int32_t RespIdWidth;
extern std::string RespIdMnemo;  // "REC_ID" once a respondent-ID line is stored
extern std::string RespIdLabel;
// In declaration order; entry k belongs to answer k of every respondent. Empty until the first
// read; each read starts a new list.
extern plat::ObjectList<TDokumZaw> Variables;
extern bool Group14Declared;
extern plat::SortedStringList<TTekstOdp> AllGroup14Labels;  // merged group labels
extern bool ScalesDeclared;
extern int32_t CodeWidth;

// ---- Standard codes of the classification (set by the classification reader) ----
extern std::string NotApplicableCode;
extern std::string MissingCode;
extern std::string NotApplicableLabel;
extern std::string MissingLabel;

// ---- Options ----
extern int32_t ShowNotApplicable;  // 0 = leave not-applicable cases out, 1 = include them
extern int32_t NavigationMode;     // 0 next uncoded, 1 same variable next records, 2 stay

// ---- Current position and choice (owned by the main window, kept here for the engine) ----
extern int32_t CurrentRecord;
extern int32_t CurrentOccupation;
extern int32_t SelectedCategory;  // index in Categories, -1 = none

// ---- Last code, for REPEAT ----
extern std::string LastCode;
extern std::string LastCodeLabel;

// ---- Constants ----
struct TextPair {
  std::string_view Polish;
  std::string_view English;
};
inline constexpr std::array<TextPair, 1> ClassificationNames = {{{"QVR-2009", "QVR-2009"}}};
inline constexpr std::array<TextPair, 1> ClassificationShortNames = {{{"QVR", "QVR"}}};
inline constexpr std::array<std::string_view, 7> OutputCommands = {"S1", "S2", "S3", "S4",
                                                                   "S5", "S6", "X14"};
inline constexpr std::string_view ScaleNotApplicable = "999";
inline constexpr TextPair NotApplicableTexts = {"Nie dotyczy", "Not applicable"};
inline constexpr std::string_view ScaleMissing = "998";
inline constexpr TextPair MissingTexts = {"Brak danych", "Missing data"};
inline constexpr std::string_view GroupNotApplicable = "99";
inline constexpr std::string_view GroupMissing = "98";
inline constexpr std::string_view ExtParameters = ".zpa";
inline constexpr std::string_view ExtWorking = ".zda";
inline constexpr std::string_view ExtWorkingBackup = ".~zd";
inline constexpr std::string_view ExtOutput = ".asc";
inline constexpr std::string_view ExtSyntax = ".sps";
inline constexpr std::string_view ExtReport = ".zre";
inline constexpr std::string_view ExtNotepad = ".zno";

// Puts every variable above back to its start value (program start; tests).
void ResetSessionState();

// ---- Scale values of a coded answer ----
// Three blanks for a blank code, ScaleNotApplicable for NotApplicableCode (tested before the
// table), "998" for a code without a row of the scale table, else the row's value on scale
// scaleNo (1..6). Needs the scale list built by a classification read.
std::string ScaleValue(std::string_view code, int scaleNo);

// ---- The coding-parameters reader ----
// Reads ProjectDir + ProjectName + ".zpa". Every faulty line gets its error entries on the
// error page; true when the file holds no error, and then one report line. Throws
// plat::IOError when the file cannot be read.
bool ReadCodingParameters(CodingWindow& window);

// One error entry (blank line, "*** Error in line N "<line>":", message); sets errorFlag.
void ReportParameterError(bool& errorFlag, int32_t lineNumber, const std::string& line,
                          const std::string& message, CodingWindow& window);

// The parts of a command line (each works on the whole line and never fails).
std::string GetCommandId(const std::string& line);
std::string GetFirstParameter(const std::string& line);
std::string GetSecondParameter(const std::string& line);
// False when the location is faulty: empty, a or b not a whole number, b before a, or a width
// beyond 32 bits. Columns past a record's end read as blanks.
bool ParseFieldLocation(const std::string& line, int32_t& start, int32_t& stop);
// Both empty when the line gives no range (also when its low part is empty).
void ParseValueRange(const std::string& line, std::string& low, std::string& high);

}  // namespace coding
