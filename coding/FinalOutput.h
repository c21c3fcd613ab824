// The coder's final output: the fixed-column data file ProjectDir + DataFileName + ".asc" with
// every respondent's ID and, per occupation variable, the code, the optional 14-group code and
// the declared scale values; and the SPSS command file ".sps" that reads it, labels it,
// declares the missing-data values and recodes the not-applicable ones to system-missing.
#pragma once

namespace coding {

class CodingWindow;

// Writes both files from Respondents, Variables, Categories and the session state, then adds
// the summary to the report page. Changes no state. Both files are replaced as a pair: when
// either cannot be written, plat::IOError leaves the function, the earlier .asc and .sps stay
// as they were and the report gets nothing; a kill at any moment leaves each of them whole.
void WriteFinalOutput(CodingWindow& window);

}  // namespace coding
