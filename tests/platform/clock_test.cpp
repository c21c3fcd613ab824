/*
 * Checks the date-time encoding, a double whose whole part counts days and whose fraction is the
 * time of day, and the replaceable clock that Now reads.
 */
#include <gtest/gtest.h>

#include "platform/Clock.h"

using namespace plat;

TEST(Clock, EncodeDecodeRoundTrip) {
  struct Case { DateTimeParts p; };
  // The table includes day zero itself, a leap day and the last millisecond of a day; each must
  // decode to the same parts.
  const DateTimeParts cases[] = {
      {2009, 3, 5, 14, 3, 7, 0},
      {2010, 1, 1, 0, 0, 0, 0},
      {1899, 12, 30, 0, 0, 0, 0},
      {2000, 2, 29, 23, 59, 59, 999},
      {2026, 12, 31, 12, 0, 0, 500},
  };
  for (const auto& p : cases) {
    DateTimeParts d = DecodeDateTime(EncodeDateTime(p));
    EXPECT_EQ(d.year, p.year);
    EXPECT_EQ(d.month, p.month);
    EXPECT_EQ(d.day, p.day);
    EXPECT_EQ(d.hour, p.hour);
    EXPECT_EQ(d.minute, p.minute);
    EXPECT_EQ(d.second, p.second);
    EXPECT_EQ(d.millisecond, p.millisecond);
  }
  // Noon on day zero is half a day, and the second line fixes where day zero lies: two whole days
  // before the first case of the year after.
  EXPECT_DOUBLE_EQ(EncodeDateTime({1899, 12, 30, 12, 0, 0, 0}), 0.5);
  EXPECT_DOUBLE_EQ(EncodeDateTime({1900, 1, 1, 0, 0, 0, 0}), 2.0);
}

TEST(Clock, HalfSecondIsDroppedNotRounded) {
  // Adds half a second: decoding must truncate to second 7 and keep the rest as 500 ms, not round
  // up to 8.
  TDateTime t = EncodeDateTime({2009, 3, 5, 14, 3, 7, 0}) + 0.5 / 86400.0;
  DateTimeParts d = DecodeDateTime(t);
  EXPECT_EQ(d.second, 7);
  EXPECT_EQ(d.millisecond, 500);
}

TEST(Clock, TestsCanSetTheClock) {
  TDateTime fixed = EncodeDateTime({2009, 3, 5, 14, 3, 7, 0});
  // SetClock changes state that every later call of Now sees, so the test restores it before it
  // ends.
  SetClock([fixed] { return fixed; });
  EXPECT_EQ(Now(), fixed);
  // An empty function brings back the real clock; a year past 2020 shows Now no longer returns the
  // fixed value.
  SetClock({});
  EXPECT_GT(DecodeDateTime(Now()).year, 2020);
}
