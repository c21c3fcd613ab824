// What the writer of a tagged field can keep of a text, for the checks of its round trip.
#pragma once

#include <cstddef>
#include <string_view>

namespace testing_support {

// True when a run of characters without blank, comma or full stop is too long for a line:
// such a run is cut inside, wherever it stands, and no other run is.
inline bool HasUnbreakableRun(std::string_view text) {
  size_t run = 0;
  for (char c : text) {
    run = c == ' ' || c == ',' || c == '.' ? 0 : run + 1;
    if (run > 77) return true;
  }
  return false;
}

}  // namespace testing_support
