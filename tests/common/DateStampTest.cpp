/*
 * Checks that DateTimeStamp writes a clock value as an English date with the time to the second.
 * It also checks that CompactTimeStamp writes the value as twelve digits of year, month, day, hour
 * and minute, and that MonthNameEn names months 1 to 12 and gives an empty string for any other
 * number. Fractions of a second are expected to be dropped in both stamps.
 */
#include <gtest/gtest.h>

#include "common/u063skaleZaw.h"
#include "platform/Clock.h"

using namespace common;

namespace {

// Builds each value through EncodeDateTime so the cases read as calendar parts, with milliseconds
// defaulting to zero.
plat::TDateTime At(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
  plat::DateTimeParts p;
  p.year = y;
  p.month = mo;
  p.day = d;
  p.hour = h;
  p.minute = mi;
  p.second = s;
  p.millisecond = ms;
  return plat::EncodeDateTime(p);
}

TEST(MonthNameEn, TwelveNamesAndEmptyOutside) {
  const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(MonthNameEn(m), names[m - 1]);
  for (int m : {0, 13, -1, 100}) EXPECT_EQ(MonthNameEn(m), "") << m;
}

TEST(DateStamps, Examples) {
  struct Case {
    plat::TDateTime t;
    const char* readable;
    const char* compact;
  } cases[] = {
      {At(2009, 3, 5, 14, 3, 7), "March 5, 2009 at 14:03:07", "200903051403"},
      {At(2010, 1, 1, 0, 0, 0), "January 1, 2010 at 00:00:00", "201001010000"},
      // The fraction of a second is dropped, not rounded.
      {At(2009, 3, 5, 14, 3, 7, 500), "March 5, 2009 at 14:03:07", "200903051403"},
      {At(2009, 3, 5, 14, 3, 7, 999), "March 5, 2009 at 14:03:07", "200903051403"},
      {At(1999, 12, 31, 23, 59, 59, 999), "December 31, 1999 at 23:59:59", "199912312359"},
      {At(2024, 2, 29, 9, 5, 1), "February 29, 2024 at 09:05:01", "202402290905"},
      {At(2009, 11, 25, 10, 30, 0), "November 25, 2009 at 10:30:00", "200911251030"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateTimeStamp(c.t), c.readable);
    EXPECT_EQ(CompactTimeStamp(c.t), c.compact);
  }
}

TEST(DateStamps, TakeTheClockValueAsGiven) {
  // 14:03:07 and a half as a raw day fraction, as the clock delivers it.
  plat::TDateTime t = At(2009, 3, 5, 0, 0, 0) + (14 * 3600 + 3 * 60 + 7.5) / 86400.0;
  EXPECT_EQ(DateTimeStamp(t), "March 5, 2009 at 14:03:07");
  EXPECT_EQ(CompactTimeStamp(t), "200903051403");
}

}  // namespace
