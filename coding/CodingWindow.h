// What the coding engine's readers and the working-file writer need of the coder's window: the
// error-messages page, the report page and the status bar (through the message sink), a modal
// message box with one OK button, and the respondent chooser ComboBox1 of the coding page.
//
// Filling the chooser is a change made by the program: an implementation must not run the
// chooser's change handler.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "coding/MessageSinks.h"
#include "platform/Dialogs.h"

namespace coding {

// ComboBox1: each entry shows a respondent's Id and stands for that respondent.
class RespondentChooser {
 public:
  virtual ~RespondentChooser() = default;
  // Replaces every entry: entry k shows Respondents[Listed[k]].Id and stands for that
  // respondent. Listed is ListedRespondents' own list, which changes only just before the next
  // call, so the window may show a model over it. Afterwards no entry is selected and the edit
  // field is empty.
  virtual void ShowRespondents(const std::vector<int32_t>& Listed) = 0;
};

// The window as the engine sees it; it holds references to the three parts only.
class CodingWindow {
 public:
  CodingWindow(IMessageSink& Sink, plat::IDialogs& Dialogs, RespondentChooser& Chooser)
      : sink_(Sink), dialogs_(Dialogs), chooser_(Chooser) {}

  void AddErrorLine(const std::string& Text) { sink_.AddErrorLine(Text); }
  void ReportLine(const std::string& Text) { sink_.ReportLine(Text); }
  void ShowProgress(const std::string& Text) { sink_.ShowProgress(Text); }
  // Modal, one OK button, under the application's title.
  void ShowMessage(const std::string& Text) { dialogs_.ShowMessage(Text); }
  void ShowRespondents(const std::vector<int32_t>& Listed) { chooser_.ShowRespondents(Listed); }

  IMessageSink& Sink() { return sink_; }
  plat::IDialogs& Dialogs() { return dialogs_; }

 private:
  IMessageSink& sink_;
  plat::IDialogs& dialogs_;
  RespondentChooser& chooser_;
};

}  // namespace coding
