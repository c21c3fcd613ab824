#include "coding/Categories.h"

#include <utility>

namespace coding {

plat::SortedStringList<TKat> Categories;
plat::SortedStringList<TKatKlucz> KeyWordIndex;
std::vector<TIndeks> PreSelected;

TKat::TKat(std::string code) : Code(std::move(code)) {
  // The last digit other than "0" from position 2 on decides: 1204 is level 4, not 2.
  Level = 1;
  for (int k = static_cast<int>(Code.size()); k >= 2; --k) {
    if (Code[k - 1] != '0') {
      Level = k;
      break;
    }
  }
  DisplayText = std::string(2 * static_cast<size_t>(Level - 1), ' ') + Code;
}

}  // namespace coding
