/*
 * Tests the conversion between code-page byte strings and QString. ToQString maps each byte to one
 * character. FromQString converts back and puts '?' where the code page has no byte.
 * TryFromQString refuses such text and leaves its output unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/qt/QtText.h"

using plat::qt::FromQString;
using plat::qt::ToQString;
using plat::qt::TryFromQString;

TEST(QtText, EveryByteRoundTripsThroughQString) {
  std::string all;
  // All 256 byte values, zero included, must each map to one character and come back unchanged.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const QString q = ToQString(all);
  ASSERT_EQ(q.size(), 256);
  EXPECT_EQ(FromQString(q), all);
  std::string strict;
  ASSERT_TRUE(TryFromQString(q, strict));
  EXPECT_EQ(strict, all);
}

TEST(QtText, NationalLettersAreTheirUnicodeCharacters) {
  EXPECT_EQ(ToQString("\xA3\xF3" "d\x9F"), QStringLiteral(u"Łódź"));
  std::string ansi;
  ASSERT_TRUE(TryFromQString(QStringLiteral(u"Żółć €"), ansi));
  EXPECT_EQ(ansi, "\xAF\xF3\xB3\xE6 \x80");
}

TEST(QtText, StrictConversionRefusesWhatTheCodePageLacks) {
  struct Case {
    const char* what;
    QString text;
  };
  const Case cases[] = {
      {"CJK", QStringLiteral(u"plan\u4E2D.zpa")},
      {"Cyrillic", QStringLiteral(u"\u0416")},
      {"outside the BMP", QString::fromUcs4(U"a\U0001F600b")},
      {"lone surrogate", QString(QChar(0xD800)) + QStringLiteral("x")},
      {"replacement char", QStringLiteral(u"\uFFFD")},
  };
  for (const Case& c : cases) {
    std::string ansi = "kept";
    EXPECT_FALSE(TryFromQString(c.text, ansi)) << c.what;
    EXPECT_EQ(ansi, "kept") << c.what;
    // The lossy path always converts, putting a '?' in place of what it cannot keep.
    EXPECT_NE(FromQString(c.text).find('?'), std::string::npos) << c.what;
  }
}
