// The common text, date and scale unit that both programs carry: text and code helpers, the
// built-in occupational scale table with its look-up, the date and time stamps, and the writer
// of one tagged field of a classification record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "platform/StringList.h"

namespace plat {
class AtomicTextFile;
}

namespace common {

// ---- Text and code helpers ----

// Each of the characters . , : ; ? \ ( ) " ! @ # $ % * + = becomes a blank; the length stays.
std::string PunctuationToSpaces(std::string_view S);

// True when Code lies within the group Group: after their first difference every remaining
// character of Group is "0" (a group lies within itself; 0000 holds every code). Compares over
// the length of Group; with Length >= 0, over the first Length characters of both codes.
bool CodeWithin(std::string_view Group, std::string_view Code, int32_t Length = -1);

// Leading blanks become "0", then "0" is put in front up to Width; never shortens.
std::string ZeroPadLeft(std::string_view S, int32_t Width);

// True when S is empty or only blanks (character 32).
bool IsBlank(std::string_view S);

// The word-index key of a word: the word without "[" and "]", and whether it held a bracket
// (a key word) while something is left of it.
struct TWordKey {
  std::string Word;
  bool Marked = false;
};
TWordKey WordIndexKeyParts(std::string_view W);
// The same key as one text: Word, followed by byte 255 when Marked. A plain word that itself
// ends in byte 255 gives the same text; where that matters use WordIndexKeyParts.
std::string WordIndexKey(std::string_view W);
inline constexpr char WordKeyMark = '\xFF';

// ---- Occupational scale table ----

inline constexpr int ScaleCount = 6;
inline constexpr int ScaleRowCount = 371;
// Column 0 the category code, columns 1 to 6 the values on scales 1 to 6 (three digits, or
// empty). Generated at build time from common/ScaleTable.tsv.
using TScaleTableRow = std::array<const char*, 1 + ScaleCount>;
extern const std::array<TScaleTableRow, ScaleRowCount> ScaleTable;

inline constexpr const char* ScaleNoValue = "998";

// One row of the table in memory.
class TSkalaKat {
 public:
  std::string Code;
  bool Defined = false;                        // the code is a category of the file read last
  std::array<std::string, ScaleCount> Values;  // Values[i - 1] is scale i; "998" for an empty cell
  TSkalaKat() = default;
};

// Rows by code; empty until the first classification read builds it.
extern plat::SortedStringList<TSkalaKat> ScaleList;

// Builds ScaleList afresh from ScaleTable (all Defined flags false); the old rows go.
void BuildScaleList();

// The row of Code in ScaleList, or nullptr when Code is not one of its keys.
TSkalaKat* FindScaleRow(std::string_view Code);

// ---- Date and time stamps ----

// "January" to "December" for 1 to 12, empty otherwise.
std::string MonthNameEn(int32_t M);
// "March 5, 2009 at 14:03:07".
std::string DateTimeStamp(plat::TDateTime T);
// "200903051403": year, month, day, hour, minute.
std::string CompactTimeStamp(plat::TDateTime T);

// ---- Tagged field writer ----

// The lines of one field of a category record: "#" + Tag + "=" and the beginning of the trimmed
// Text, then text lines, broken after ";" and at blanks, commas and full stops so that a line
// keeps within 80 columns where the text allows it. No text line begins with "#" and one of
// C, N, S, D (either case), which a reader would take for a category or field line: where no
// earlier break serves, the line runs on past that "#"-word to the next break that starts no
// such line, or to the end of the text, so the field reads back as it stands. A word is never cut:
// where no break character lets a line end within 80 columns, the line runs on to the end of
// the word (the next blank, comma, full stop or ";", or the end of the text).
// The lines are appended to Lines.
void TaggedFieldLines(std::string_view Tag, std::string_view Text, std::vector<std::string>& Lines);
// Writes those lines to F. Input/output errors propagate as plat::IOError.
void WriteTaggedField(plat::AtomicTextFile& F, const std::string& Tag, const std::string& Text);

}  // namespace common
