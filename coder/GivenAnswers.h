// Dialogs answered in advance, for the programs that drive the window without a user (the
// screenshot program, the window benchmark): each file dialog chooses the next of the files
// given (cancelled when none is left); each message box is answered OK and its text kept.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace coder {

class GivenAnswers : public plat::IDialogs {
 public:
  std::deque<std::string> files;
  std::vector<std::string> messages;

  plat::MsgAnswer MessageBox(const std::string& text, const std::string&, plat::MsgButtons) override {
    messages.push_back(text);
    return plat::MsgAnswer::Ok;
  }
  bool OpenFile(const std::string&, const std::string&, const std::string&, std::string& chosen) override {
    if (files.empty()) return false;
    chosen = files.front();
    files.pop_front();
    return true;
  }
};

}  // namespace coder
