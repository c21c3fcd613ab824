// The coder's whole engine state put back to nothing loaded, for tests that open projects.
#pragma once

namespace coder_test {

void ResetEngineState();

}  // namespace coder_test
