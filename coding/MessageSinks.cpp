/*
 * Formats the coding-progress status text and keeps a test sink's messages. Each message is stored
 * twice: once in its per-kind list and once in Events, in call order.
 */
#include "coding/MessageSinks.h"

#include "platform/AnsiString.h"

namespace coding {

// For example, Coded 1 and Total 4 give "1 occupation has been coded. 3 are yet to be coded.";
// equal counts, including both zero, give the all-coded text.
std::string CodingProgressText(int32_t Coded, int32_t Total) {
  if (Total == Coded) return "All occupations have been coded (" + plat::IntToStr(Coded) + ")";
  const char* phrase = Coded == 1 ? "occupation has" : "occupations have";
  // In 64 bits, so that no pair of counters can overflow the difference.
  int64_t left = static_cast<int64_t>(Total) - Coded;
  return plat::IntToStr(Coded) + " " + phrase + " been coded. " + plat::IntToStr(left) +
         " are yet to be coded.";
}

void ShowCodingProgress(IMessageSink& Sink, int32_t Coded, int32_t Total) {
  Sink.ShowProgress(CodingProgressText(Coded, Total));
}

void RecordingMessageSink::ShowProgress(const std::string& Text) {
  // Both records let a test check one kind alone or the order across kinds.
  ProgressTexts.push_back(Text);
  Events.push_back({Kind::Progress, Text});
}

void RecordingMessageSink::ShowNotice(const std::string& Text) {
  Notices.push_back(Text);
  Events.push_back({Kind::Notice, Text});
}

void RecordingMessageSink::ReportLine(const std::string& Text) {
  ReportLines.push_back(Text);
  Events.push_back({Kind::Report, Text});
}

void RecordingMessageSink::AddErrorLine(const std::string& Text) {
  ErrorLines.push_back(Text);
  Events.push_back({Kind::Error, Text});
}

}  // namespace coding
