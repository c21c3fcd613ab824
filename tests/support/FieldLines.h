// What a line of a written tagged field may hold when it runs past 81 columns.
#pragma once

#include <string_view>

#include "common/ClassificationFormat.h"

namespace testing_support {

// Whether every blank, comma or full stop before the line's last character is one where the
// line could not have ended: the next line would have started with "#" and a tag letter, or
// trimming would have taken a control character that stands in or right after the blanks
// there. A line that runs long holds no other break.
inline bool BreaksOnlyWhereALineCannotEnd(std::string_view line) {
  auto trimmed = [&line](size_t p) { return static_cast<unsigned char>(line[p]) <= 32; };
  for (size_t b = 0; b + 1 < line.size(); ++b) {
    if (line[b] != ' ' && line[b] != ',' && line[b] != '.') continue;
    size_t from = b + 1, to = b + 1;
    if (trimmed(b)) {
      from = b;
      while (from > 0 && trimmed(from - 1)) --from;
    }
    while (to < line.size() && trimmed(to)) ++to;
    bool control = false;
    for (size_t p = from; p < to; ++p) control = control || line[p] != ' ';
    const common::TLineKind next = common::BodyLineKind(line.substr(to, 2));
    const bool tag = next == common::TLineKind::Category || common::IsFieldLine(next);
    if (!control && !tag) return false;
  }
  return true;
}

}  // namespace testing_support
