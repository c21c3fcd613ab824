/*
 * Puts the coding engine back to nothing loaded by clearing session state and each global
 * collection, then rebuilding the answers-to-code list from the emptied data.
 */
#include "EngineState.h"

#include "coding/AnswersToCode.h"
#include "coding/Categories.h"
#include "coding/CodingProject.h"
#include "coding/DataFiles.h"
#include "coding/ListedRespondents.h"

namespace coder_test {

void ResetEngineState() {
  coding::ResetSessionState();
  coding::Respondents.Clear();
  coding::Categories.Clear();
  coding::KeyWordIndex.Clear();
  coding::PreSelected.clear();
  coding::ListedRespondents.Clear();
  coding::AnswersToCode.Build();
}

}  // namespace coder_test
