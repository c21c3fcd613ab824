#include "classification/ClassificationWriter.h"

#include "classification/ClassificationModel.h"
#include "common/u063skaleZaw.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

namespace classification {

void WriteClassification(const std::string& fileName, plat::IDialogs& dialogs) {
  plat::AtomicTextFile f(fileName);
  WriteHeaderLines(f);
  for (const auto& e : Categories) {
    const TKatZaw& c = *e.object;
    f.WriteLine("");
    std::string line = "#c";
    if (c.IsMissing) line += 'm';
    if (c.IsNotApplicable) line += 'n';
    line += '=';
    line += c.Code;
    f.WriteLine(line);
    f.WriteLine("");
    // A name line without a value would make the next read reject the file; a record
    // without a name line is accepted.
    if (!c.Name.empty()) common::WriteTaggedField(f, "n", c.Name);
    if (!c.ShortLabel.empty() && c.ShortLabel != c.Name) {
      f.WriteLine("");
      common::WriteTaggedField(f, "s", c.ShortLabel);
    }
    if (!c.Description.empty()) {
      f.WriteLine("");
      common::WriteTaggedField(f, "d", c.Description);
    }
  }
  f.Commit();
  dialogs.ShowMessage("A current version of classification has been written into the file '" +
                      fileName + "'");
}

}  // namespace classification
