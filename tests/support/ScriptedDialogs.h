// Dialogs with answers given in advance. Any box that the script does not expect fails the test.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace testing_support {

class ScriptedDialogs : public plat::IDialogs {
 public:
  struct Box {
    std::string text;
    std::string caption;
    plat::MsgButtons buttons;
  };
  // A file dialog as it was asked for: the name it proposed is what chosen held on entry.
  struct FileDialog {
    std::string title, filter, folder, proposed;
  };

  // The next box gets this answer; its text, when given, must match exactly.
  void ExpectBox(plat::MsgAnswer answer, std::string text = std::string());
  // The next file dialog chooses path; an empty path cancels it.
  void ExpectOpenFile(std::string path);

  plat::MsgAnswer MessageBox(const std::string& text, const std::string& caption,
                             plat::MsgButtons buttons) override;
  bool OpenFile(const std::string& title, const std::string& filter, const std::string& folder,
                std::string& chosen) override;

  const std::vector<Box>& Boxes() const { return boxes_; }
  const std::vector<FileDialog>& FileDialogs() const { return fileDialogs_; }
  // True when every scripted answer was used.
  bool Done() const { return answers_.empty() && files_.empty(); }

 private:
  struct Answer {
    plat::MsgAnswer answer;
    std::string text;
  };
  std::deque<Answer> answers_;
  std::deque<std::string> files_;
  std::vector<Box> boxes_;
  std::vector<FileDialog> fileDialogs_;
};

}  // namespace testing_support
