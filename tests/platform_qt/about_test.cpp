/*
 * Checks AboutDialog in a real Qt window: a fixed size with no title bar buttons, the picture left
 * of the text lines inside a bevelled panel, lines shown as plain text, and a default OK button
 * that accepts by click or by Return. Also checks that a picture which cannot be decoded is hidden
 * while the box still shows, and that SaveWidgetPng renders a box never shown to a PNG file.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/qt/AboutDialog.h"
#include "platform/qt/Jpeg.h"
#include "platform/qt/WidgetShot.h"
#include "support/TempDir.h"

using plat::qt::AboutDialog;

namespace {

// Shared setup: client size, caption, the built-in JPEG at 202 by 287, and three lines, the second
// looking like markup and the third using national letters.
void Configure(AboutDialog& box) {
  box.SetClientSize(611, 387);
  box.SetCaption(QStringLiteral("qvr2009coder application program"));
  box.SetPicture(plat::qt::AboutPictureJpeg(), QSize(202, 287));
  box.SetLines({QStringLiteral("First line"), QStringLiteral("<b>not bold</b>"), QStringLiteral(u"Łódź")});
}

}  // namespace

TEST(AboutDialog, FixedSizeNoTitleButtonsPictureAndPlainLines) {
  AboutDialog box;
  Configure(box);
  box.show();
  // Waits until the window is really exposed, so its size and the widgets' geometry are final.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  EXPECT_EQ(box.size(), QSize(611, 387));
  // Equal minimum and maximum sizes keep the box from being resized.
  EXPECT_EQ(box.minimumSize(), box.maximumSize());
  EXPECT_EQ(box.windowTitle(), QStringLiteral("qvr2009coder application program"));
  const Qt::WindowFlags flags = box.windowFlags();
  // CustomizeWindowHint without the button hints leaves no close, minimize, maximize or help
  // button.
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));

  ASSERT_TRUE(box.Picture()->isVisible());
  EXPECT_EQ(box.Picture()->size(), QSize(202, 287));
  EXPECT_TRUE(box.PictureError().isEmpty());
  // The picture stands at the left of the lines, both inside the bevelled panel.
  EXPECT_EQ(box.Picture()->parentWidget(), box.Panel());
  // A shadow other than Plain gives the panel its bevel.
  EXPECT_NE(box.Panel()->frameShadow(), QFrame::Plain);
  ASSERT_EQ(box.Lines().size(), 3);
  for (QLabel* line : box.Lines()) {
    EXPECT_EQ(line->parentWidget(), box.Panel());
    // Plain text keeps markup literal, as the second line's text shows below.
    EXPECT_EQ(line->textFormat(), Qt::PlainText);
    // Every line starts right of the picture's right edge.
    EXPECT_GT(line->x(), box.Picture()->geometry().right());
  }
  EXPECT_EQ(box.Lines()[1]->text(), QStringLiteral("<b>not bold</b>"));
  // The button stands below the panel.
  EXPECT_GT(box.OKButton()->y(), box.Panel()->geometry().bottom());
}

TEST(AboutDialog, OkAndEnterAccept) {
  for (bool byEnter : {false, true}) {
    AboutDialog box;
    Configure(box);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_EQ(box.OKButton()->objectName(), QStringLiteral("OKButton"));
    EXPECT_EQ(box.OKButton()->text(), QStringLiteral("OK"));
    // Being the default button is what lets Return click it.
    EXPECT_TRUE(box.OKButton()->isDefault());
    if (byEnter) {
      QTest::keyClick(&box, Qt::Key_Return);
    } else {
      box.OKButton()->click();
    }
    // Either way the box closes with the Accepted result.
    EXPECT_FALSE(box.isVisible()) << byEnter;
    EXPECT_EQ(box.result(), QDialog::Accepted) << byEnter;
  }
}

TEST(AboutDialog, ABadPictureLeavesItOutAndTheBoxStillShows) {
  AboutDialog box;
  Configure(box);
  // Bytes that are not a JPEG: the picture is left out and the error kept in PictureError, while
  // the rest of the box still shows.
  box.SetPicture(QByteArray("broken"), QSize(202, 287));
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  EXPECT_FALSE(box.Picture()->isVisible());
  EXPECT_FALSE(box.PictureError().isEmpty());
  EXPECT_TRUE(box.Lines()[0]->isVisible());
  EXPECT_TRUE(box.OKButton()->isVisible());
}

TEST(WidgetShot, WritesThePngOfTheWidgetShownOrNot) {
  testing_support::TempDir dir;
  AboutDialog box;
  Configure(box);  // never shown
  const QString path = QString::fromStdString(dir.File("about.png"));
  QString error;
  // error is filled only on failure and printed when the assertion fails.
  ASSERT_TRUE(plat::qt::SaveWidgetPng(box, path, &error)) << error.toStdString();
  const QImage image(path);
  ASSERT_FALSE(image.isNull());
  // The image is in device pixels, so the logical 611 by 387 is scaled by the pixel ratio.
  EXPECT_EQ(image.size(), QSize(611, 387) * box.devicePixelRatio());
  // The picture's dark ground is there, left of the lines.
  const QPoint inPicture = box.Picture()->geometry().center() + box.Panel()->pos();
  // A grey level below 128 shows that the dark picture was drawn there.
  EXPECT_LT(qGray(image.pixel(inPicture * box.devicePixelRatio())), 128);

  // A missing folder makes the save fail and fill error.
  EXPECT_FALSE(plat::qt::SaveWidgetPng(box, QString::fromStdString(dir.File("no/such/folder/x.png")), &error));
  EXPECT_FALSE(error.isEmpty());
}
