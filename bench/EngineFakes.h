// The coding engine's window as a benchmark needs it: nothing is shown, nothing is kept but the
// messages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "coding/CategoryWindow.h"
#include "coding/CodingWindow.h"
#include "coding/MessageSinks.h"
#include "platform/Dialogs.h"

namespace bench {

// Progress and notices are dropped.
class QuietSink : public coding::IMessageSink {
 public:
  void ShowProgress(const std::string&) override {}
  void ShowNotice(const std::string&) override {}
  // Each report overwrites the one before, so only the latest is kept.
  void ReportLine(const std::string& text) override { lastReport = text; }
  // Error lines pile up in order and are never cleared here.
  void AddErrorLine(const std::string& text) override { errors.push_back(text); }
  std::string lastReport;
  std::vector<std::string> errors;
};

class QuietDialogs : public plat::IDialogs {
 public:
  // The text of every message box is recorded and Ok is returned, whatever buttons were asked for.
  plat::MsgAnswer MessageBox(const std::string& text, const std::string&,
                             plat::MsgButtons) override {
    messages.push_back(text);
    return plat::MsgAnswer::Ok;
  }
  // No file is ever chosen and the path argument is left as it was.
  bool OpenFile(const std::string&, const std::string&, const std::string&, std::string&) override {
    return false;
  }
  std::vector<std::string> messages;
};

class NoChooser : public coding::RespondentChooser {
 public:
  void ShowRespondents(const std::vector<int32_t>&) override {}
};

class NoCategoryWindow : public coding::CategoryWindow {
 public:
  void ClearPreSelectedList() override {}
  void AppendPreSelectedLine(const std::string&) override {}
  void ClearPreSelectedDescription() override {}
  void ClearCategoryList() override {}
  void AppendCategoryLine(const std::string&) override {}
  void DeselectCategoryList() override {}
  void ClearCategoryDescription() override {}
  void ShowPreSelectedPage() override {}
};

// Bundles the fakes so one object gives the engine its window.
struct Fakes {
  QuietSink sink;
  QuietDialogs dialogs;
  NoChooser chooser;
  NoCategoryWindow categories;
  // The window is given references to sink, dialogs and chooser, so those members must stay
  // declared above it; they are then built first. The categories member is not passed to the
  // window.
  coding::CodingWindow window{sink, dialogs, chooser};
};

}  // namespace bench
