/*
 * Tests DecodeJpeg on the embedded about picture, on a grayscale JPEG encoded by Qt, and on
 * damaged input. Encode produces JPEG bytes through Qt's image writer. WithSize rewrites the frame
 * header's dimensions so the decoder sees sizes that the scan data does not have. Each bad input
 * must give a null image together with a non-empty reason.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>

#include <vector>

#include "platform/qt/Jpeg.h"

using plat::qt::AboutPictureJpeg;
using plat::qt::DecodeJpeg;

namespace {

QByteArray Encode(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The bytes are written at quality 90. A failed save records a test failure but still returns
  // whatever was written.
  EXPECT_TRUE(image.save(&buffer, "JPG", 90));
  return bytes;
}

// The bytes with the frame header's height and width replaced.
QByteArray WithSize(QByteArray bytes, int width, int height) {
  // This finds the first SOF0 or SOF2 marker. After the two marker bytes come a two-byte length
  // and a precision byte, then the big-endian height and width at offsets 5 to 8. The loop bound
  // keeps every byte written inside the array.
  for (qsizetype i = 0; i + 9 < bytes.size(); ++i) {
    const auto marker = static_cast<unsigned char>(bytes[i + 1]);
    if (static_cast<unsigned char>(bytes[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
      bytes[i + 5] = static_cast<char>(height >> 8);
      bytes[i + 6] = static_cast<char>(height & 0xFF);
      bytes[i + 7] = static_cast<char>(width >> 8);
      bytes[i + 8] = static_cast<char>(width & 0xFF);
      return bytes;
    }
  }
  ADD_FAILURE() << "no frame header";
  return bytes;
}

}  // namespace

TEST(Jpeg, OurPictureDecodesToItsSizeInColour) {
  // reason starts out non-empty, so the last check shows that a successful decode clears it.
  QString reason = "stale";
  const QImage image = DecodeJpeg(AboutPictureJpeg(), &reason);
  ASSERT_FALSE(image.isNull()) << reason.toStdString();
  EXPECT_EQ(image.size(), QSize(202, 287));
  EXPECT_EQ(image.format(), QImage::Format_RGB888);
  EXPECT_TRUE(reason.isEmpty());
  // Not a blank: the lettering is white on a dark ground.
  EXPECT_FALSE(image.allGray());
}

TEST(Jpeg, GrayscaleInputGivesAGrayImageOfTheSameContent) {
  QImage gray(31, 17, QImage::Format_Grayscale8);
  gray.fill(0);
  // The left 15 columns are white and the rest black. Pixels sampled well inside each half stay
  // clear of JPEG blur at the edge.
  QPainter(&gray).fillRect(0, 0, 15, 17, Qt::white);
  QString reason;
  const QImage image = DecodeJpeg(Encode(gray), &reason);
  ASSERT_FALSE(image.isNull()) << reason.toStdString();
  EXPECT_EQ(image.size(), QSize(31, 17));
  // A single-channel input stays single-channel instead of being expanded to RGB.
  EXPECT_EQ(image.format(), QImage::Format_Grayscale8);
  EXPECT_GT(qGray(image.pixel(3, 8)), 200);
  EXPECT_LT(qGray(image.pixel(28, 8)), 50);
}

TEST(Jpeg, BadPicturesGiveANullImageAndAReason) {
  const QByteArray good(AboutPictureJpeg().data(), AboutPictureJpeg().size());
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  std::vector<Case> cases = {
      {"empty", QByteArray()},
      {"garbage", QByteArray(4000, '\x5A')},
      {"text", QByteArray("not a picture at all\r\n")},
      {"start marker only", QByteArray("\xFF\xD8", 2)},
      {"absurd size", WithSize(good, 65000, 65000)},
      {"zero width", WithSize(good, 0, 287)},
      {"wider than allowed", WithSize(good, plat::qt::kMaxJpegSide + 1, 1)},
  };
  // The cuts run from a single byte to all but the last two bytes.
  for (qsizetype cut : {qsizetype(1), qsizetype(3), qsizetype(20), qsizetype(300), good.size() / 2,
                        good.size() - 100, good.size() - 2}) {
    cases.push_back({"cut short", good.left(cut)});
  }
  QByteArray noisy = good;
  // 64 bytes of 0xFF in the middle of the data put marker-like bytes into the compressed scan.
  for (qsizetype i = noisy.size() / 2; i < noisy.size() / 2 + 64; ++i) noisy[i] = '\xFF';
  cases.push_back({"markers in the scan", noisy});

  for (const Case& c : cases) {
    QString reason;
    const QImage image = DecodeJpeg(c.bytes, &reason);
    EXPECT_TRUE(image.isNull()) << c.what << " " << c.bytes.size();
    EXPECT_FALSE(reason.isEmpty()) << c.what << " " << c.bytes.size();
  }
}
