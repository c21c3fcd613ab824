// Modal message boxes and the file-open dialog, as the engines and windows ask for them. The
// windows implement this with Qt; tests with scripted answers.
#pragma once

#include <string>

namespace plat {

enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel };

class IDialogs {
 public:
  virtual ~IDialogs() = default;
  // A modal box with the given buttons; the answer chosen.
  virtual MsgAnswer MessageBox(const std::string& text, const std::string& caption,
                               MsgButtons buttons) = 0;
  // The file-open dialog. filter: "description|mask" pairs joined by "|", such as
  // "parameter files (*.zpa)|*.ZPA"; masks match regardless of letter case. folder: where it
  // opens, empty for where it was last. chosen: on entry the file name it proposes (empty for
  // none), on return the full path of the file chosen. False when cancelled.
  virtual bool OpenFile(const std::string& title, const std::string& filter,
                        const std::string& folder, std::string& chosen) = 0;

  // A notice with one OK button.
  void ShowMessage(const std::string& text) { MessageBox(text, std::string(), MsgButtons::Ok); }
  // A confirmation counts only when the answer is Yes.
  bool Confirm(const std::string& text, MsgButtons buttons = MsgButtons::YesNo) {
    return MessageBox(text, std::string(), buttons) == MsgAnswer::Yes;
  }
};

}  // namespace plat
