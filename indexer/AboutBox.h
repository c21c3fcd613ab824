// The index builder's about box AboutBox: the program's picture at the left, four lines about
// the program at the right, and OK below; "&Info" shows it modally.
#pragma once

#include "platform/qt/AboutDialog.h"

namespace indexer {

class TAboutBox : public plat::qt::AboutDialog {
 public:
  explicit TAboutBox(QWidget* parent = nullptr);
};

}  // namespace indexer
