// The coder's about box AboutBox: the program's picture at the left, fourteen lines about the
// program at the right, and OK below; "&Info" shows it modally.
#pragma once

#include "platform/qt/AboutDialog.h"

namespace coder {

class TAboutBox : public plat::qt::AboutDialog {
 public:
  explicit TAboutBox(QWidget* parent = nullptr);
};

}  // namespace coder
