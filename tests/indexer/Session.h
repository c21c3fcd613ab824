// One run of the index builder's handlers against a recording window and scripted dialogs, on
// files in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "RecordingForm1.h"
#include "TestClassification.h"
#include "classification/ClassificationModel.h"
#include "indexer/Form1Handlers.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace indexer_testing {

struct Session {
  testing_support::TempDir dir;
  RecordingForm1 form;
  testing_support::ScriptedDialogs dialogs;
  indexer::Form1Handlers h{form, form, dialogs};

  // Writes the file and opens it; the read must be clean.
  void Open(const std::string& name = "plan.z07",
            const std::map<std::string, std::string>& descriptions = EditingDescriptions()) {
    OpenText(name, TestClassification(descriptions));
  }
  // The same with a file of these bytes.
  void OpenText(const std::string& name, const std::string& text) {
    dir.Write(name, text);
    dialogs.ExpectOpenFile(dir.File(name));
    h.Open1Click();
    ASSERT_TRUE(form.Enabled(indexer::Control::Save1)) << name;
    ASSERT_TRUE(dialogs.Done());
  }

  int CategoryRow(const std::string& code) const {
    return classification::Categories.IndexOf(code);
  }
  std::string Description(const std::string& code) const {
    return classification::Categories.Objects(CategoryRow(code))->Description;
  }
  // The word-index row of this word, -1 when it has none.
  int WordRow(const std::string& word) {
    for (size_t i = 0; i < form.wordIndexRows.size(); ++i)
      if (form.wordIndexRows[i].starts_with(word + " (")) return static_cast<int>(i);
    return -1;
  }
  // A double click on the word in the word index.
  void ChooseWord(const std::string& word) {
    form.selected[RecordingForm1::At(indexer::List::ListBox1)] = WordRow(word);
    ASSERT_GE(WordRow(word), 0) << word;
    h.ListBox1DblClick();
  }
  // The user's choice of a row of ListBox2 (tab 1) or ListBox3 (tab 2).
  void ClickListBox2(int row) {
    form.selected[RecordingForm1::At(indexer::List::ListBox2)] = row;
    h.ListBox2Click();
  }
  void ClickCategory(const std::string& code) {
    form.ActivateTab(classification::Tab::TabSheet2);
    form.selected[RecordingForm1::At(indexer::List::ListBox3)] = CategoryRow(code);
    h.ListBox3Click();
  }
  int Selected(indexer::List list) const { return form.selected[RecordingForm1::At(list)]; }
};

}  // namespace indexer_testing
