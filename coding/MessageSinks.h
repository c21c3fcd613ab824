// How the coding engine and the coder's handlers report to the user: the two status-bar
// sections, the report page and the error-messages page. The window implements the interface;
// tests use RecordingMessageSink.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace coding {

class IMessageSink {
 public:
  virtual ~IMessageSink() = default;
  // Status-bar section 1; pending window input is processed before the call returns.
  virtual void ShowProgress(const std::string& Text) = 0;
  // Status-bar section 0, likewise.
  virtual void ShowNotice(const std::string& Text) = 0;
  // A new last line of the report page.
  virtual void ReportLine(const std::string& Text) = 0;
  // A new last line of the error-messages page, which is never cleared.
  virtual void AddErrorLine(const std::string& Text) = 0;
};

// "All occupations have been coded (5)" or "1 occupation has been coded. 3 are yet to be coded."
std::string CodingProgressText(int32_t Coded, int32_t Total);
// Shows CodingProgressText through ShowProgress.
void ShowCodingProgress(IMessageSink& Sink, int32_t Coded, int32_t Total);

// Keeps everything it is given, for tests.
class RecordingMessageSink : public IMessageSink {
 public:
  enum class Kind { Progress, Notice, Report, Error };
  struct Event {
    Kind kind;
    std::string text;
  };

  void ShowProgress(const std::string& Text) override;
  void ShowNotice(const std::string& Text) override;
  void ReportLine(const std::string& Text) override;
  void AddErrorLine(const std::string& Text) override;

  std::vector<std::string> ProgressTexts;  // every progress text, in order
  std::vector<std::string> Notices;
  std::vector<std::string> ReportLines;    // the report page
  std::vector<std::string> ErrorLines;     // the error-messages page
  std::vector<Event> Events;               // all calls in order

  // What each status-bar section shows now (empty before the first call).
  std::string StatusProgress() const { return ProgressTexts.empty() ? std::string() : ProgressTexts.back(); }
  std::string StatusNotice() const { return Notices.empty() ? std::string() : Notices.back(); }
};

}  // namespace coding
