#include "classification/ClassificationWriter.h"

#include <vector>

#include "classification/ClassificationModel.h"
#include "common/u063skaleZaw.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

namespace classification {

namespace {

// Hands every line of the file to line(text), in order.
template <class Line>
void ForEachLine(Line&& line) {
  for (size_t i = 0; i < WrittenHeaderLineCount(); ++i) line(HeaderLines[i]);
  std::vector<std::string> field;
  auto tagged = [&](const char* tag, const std::string& text) {
    field.clear();
    common::TaggedFieldLines(tag, text, field);
    for (const std::string& l : field) line(l);
  };
  for (const auto& e : Categories) {
    const TKatZaw& c = *e.object;
    line("");
    std::string head = "#c";
    if (c.IsMissing) head += 'm';
    if (c.IsNotApplicable) head += 'n';
    head += '=';
    head += c.Code;
    line(head);
    line("");
    // A name line without a value would make the next read reject the file; a record
    // without a name line is accepted.
    if (!c.Name.empty()) tagged("n", c.Name);
    if (!c.ShortLabel.empty() && c.ShortLabel != c.Name) {
      line("");
      tagged("s", c.ShortLabel);
    }
    if (!c.Description.empty()) {
      line("");
      tagged("d", c.Description);
    }
  }
}

}  // namespace

void WriteClassification(const std::string& fileName, plat::IDialogs& dialogs) {
  plat::AtomicTextFile f(fileName);
  ForEachLine([&f](std::string_view l) { f.WriteLine(l); });
  f.Commit();
  dialogs.ShowMessage("A current version of classification has been written into the file '" +
                      fileName + "'");
}

std::string ClassificationFileText() {
  std::string text;
  ForEachLine([&text](std::string_view l) {
    text += l;
    text += "\r\n";
  });
  return text;
}

}  // namespace classification
