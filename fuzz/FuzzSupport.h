// What the fuzz targets share: a scratch folder of their own, files in it, quiet stand-ins of
// the windows, and the report of a broken property (which stops the run as a crash does).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "coding/CategoryWindow.h"
#include "coding/CodingWindow.h"
#include "coding/MessageSinks.h"
#include "platform/Dialogs.h"

namespace fuzz {

// The process's scratch folder, ending in "/"; removed at exit.
const std::string& Scratch();
void WriteFile(const std::string& path, std::string_view bytes);
std::string ReadFile(const std::string& path);  // empty when there is none
bool Exists(const std::string& path);
void Remove(const std::string& path);

// Prints what broke and the value concerned, then aborts.
[[noreturn]] void Broken(const std::string& property, const std::string& detail = std::string());
#define FUZZ_CHECK(condition, ...)                                      \
  do {                                                                  \
    if (!(condition)) ::fuzz::Broken(#condition __VA_OPT__(, ) __VA_ARGS__); \
  } while (0)

// The input split at its first byte 0: the part before and the part after (none when the
// input holds no byte 0).
struct Parts {
  std::string_view first;
  std::string_view rest;
  bool hasRest = false;
};
Parts SplitAtNul(const uint8_t* data, size_t size);

// Characters 0 to 32 taken out: the text that a reader gets back whatever the line breaks.
std::string Visible(std::string_view s);

// The coder's categories 1000 "Managers", 1234 "Cooks", 9998 "Missing data" (the missing-data
// code) and 9999 "Not applicable" (the not-applicable code), as a read leaves them.
void SmallClassification();

// Boxes are answered and kept.
class AnyDialogs : public plat::IDialogs {
 public:
  plat::MsgAnswer MessageBox(const std::string& text, const std::string&, plat::MsgButtons) override {
    Boxes.push_back(text);
    return plat::MsgAnswer::Ok;
  }
  bool OpenFile(const std::string&, const std::string&, const std::string&, std::string&) override {
    return false;
  }
  std::vector<std::string> Boxes;
};

struct Chooser : coding::RespondentChooser {
  std::vector<int32_t> Entries;  // the respondents listed, by index
  void ShowRespondents(const std::vector<int32_t>& listed) override { Entries = listed; }
};

// The coder's window as the engine sees it, everything kept.
struct CoderWindow {
  coding::RecordingMessageSink Sink;
  AnyDialogs Dialogs;
  Chooser Respondents;
  coding::CodingWindow Window{Sink, Dialogs, Respondents};
};

}  // namespace fuzz
