// The coder's interface texts: 80 rows of a Polish and an English text. Only the English
// element (1) is shown; rows are addressed by number.
#pragma once

#include <array>
#include <string>

namespace coding {

inline constexpr int InterfaceTextCount = 80;
using TTextPair = std::array<const char*, 2>;  // element 0 Polish, element 1 English
extern const std::array<TTextPair, InterfaceTextCount> InterfaceTexts;

// The English text of a row, empty for a row outside the table.
std::string UiText(int Row);

}  // namespace coding
