/*
 * Hands the answers queued by ExpectBox and ExpectOpenFile, oldest first, to MessageBox and
 * OpenFile, and records each call before taking an answer, so tests can inspect calls even after
 * the script runs out.
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace testing_support {

void ScriptedDialogs::ExpectBox(plat::MsgAnswer answer, std::string text) {
  answers_.push_back({answer, std::move(text)});
}

void ScriptedDialogs::ExpectOpenFile(std::string path) { files_.push_back(std::move(path)); }

plat::MsgAnswer ScriptedDialogs::MessageBox(const std::string& text, const std::string& caption,
                                            plat::MsgButtons buttons) {
  boxes_.push_back({text, caption, buttons});
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected message box: " << text;
    // With nothing queued the test fails, but the caller still gets Ok for an Ok-only box and No
    // otherwise, so the code under test runs on.
    return buttons == plat::MsgButtons::Ok ? plat::MsgAnswer::Ok : plat::MsgAnswer::No;
  }
  Answer a = answers_.front();
  answers_.pop_front();
  if (!a.text.empty()) {
    EXPECT_EQ(a.text, text);
  }
  return a.answer;
}

bool ScriptedDialogs::OpenFile(const std::string& title, const std::string& filter, const std::string& folder,
                               std::string& chosen) {
  // Recorded before chosen is overwritten, so proposed keeps the name passed in.
  fileDialogs_.push_back({title, filter, folder, chosen});
  if (files_.empty()) {
    ADD_FAILURE() << "unexpected file dialog";
    return false;
  }
  chosen = files_.front();
  files_.pop_front();
  // A queued empty path returns false, which reads as a cancel.
  return !chosen.empty();
}

}  // namespace testing_support
