/*
 * Fills the index builder's about dialog with a 560 by 370 pixel client area, the program's name
 * as caption, and four text lines naming the program, what it builds and does, and what it is
 * published with.
 */
#include "indexer/AboutBox.h"

#include <QStringList>

namespace indexer {

TAboutBox::TAboutBox(QWidget* parent) : plat::qt::AboutDialog(parent) {
  SetClientSize(560, 370);
  SetCaption(QStringLiteral("qvr2009index"));
  SetLines({QStringLiteral("qvr2009index"),
            QStringLiteral("Developing the key-words index of the QVR-2009 occupational "
                           "classification"),
            QStringLiteral("The index builder opens one version of the classification, checks "
                           "it, lets the editors add and clear key words and correct "
                           "descriptions, and saves the next version."),
            QStringLiteral("Published with the coder qvr2009coder for survey research on "
                           "occupations.")});
}

}  // namespace indexer
