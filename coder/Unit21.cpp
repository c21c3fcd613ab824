/*
 * Builds the about box once, in its constructor, through the setters of plat::qt::AboutDialog: a
 * fixed client size of 611 by 387, a caption, the picture from AboutPictureJpeg shown at 202 by
 * 287, and the lines of text beside it. Nothing here reacts to later events, so the box shows the
 * same content every time it opens.
 */
#include "coder/Unit21.h"

#include <QSize>
#include <QStringList>

#include "platform/qt/Jpeg.h"

namespace coder {

TAboutBox::TAboutBox(QWidget* parent) : plat::qt::AboutDialog(parent) {
  SetClientSize(611, 387);
  SetCaption(QStringLiteral("qvr2009coder application program"));
  SetPicture(plat::qt::AboutPictureJpeg(), QSize(202, 287));
  // Each empty QString gives a blank line, which splits the lines into four blocks: the name, what
  // the program does, who made it, and the terms of use.
  SetLines({
      QStringLiteral("qvr2009coder"),
      QStringLiteral("Coding occupations to Quevrana QVR-2009"),
      QString(),
      QStringLiteral("Reads a coding project, proposes categories"),
      QStringLiteral("by key words and keeps every code assigned"),
      QStringLiteral("in a working file; writes the final output,"),
      QStringLiteral("an SPSS command file, a report and a notepad."),
      QString(),
      QStringLiteral("Made by the qvr2009 project team"),
      QStringLiteral("for survey research on occupations."),
      QString(),
      QStringLiteral("Free for research and teaching; keep this"),
      QStringLiteral("notice with every copy. No warranty: check"),
      QStringLiteral("the codes before you publish them."),
  });
}

}  // namespace coder
