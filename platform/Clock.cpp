/*
 * Converts between TDateTime values and calendar parts by counting days from 1970-01-01 and
 * shifting by 25569 to the 1899-12-30 base. The time of day is kept as a fraction of 86400000 ms.
 * Now builds the parts from the local system clock, unless SetClock has installed a function,
 * which then answers instead.
 */
#include "platform/Clock.h"

#include <sys/time.h>

#include <cmath>
#include <cstdint>
#include <ctime>
#include <utility>

namespace plat {

namespace {

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years are counted from March, so January and February belong to the previous year and
  // February's leap day falls at its end. Trace: 1970-01-01 gives y 1969, era 4, doy 306 and doe
  // 135080, and 4*146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  // Rounds the era down for negative years, so yoe stays within 0 to 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

constexpr int64_t kEpochOffset = 25569;  // 1899-12-30 to 1970-01-01
constexpr int64_t kMsPerDay = 86400000;

std::function<TDateTime()>& ClockFn() {
  static std::function<TDateTime()> fn;
  return fn;
}

}  // namespace

TDateTime EncodeDateTime(const DateTimeParts& p) {
  int64_t days = DaysFromCivil(p.year, p.month, p.day) + kEpochOffset;
  // Example: 12:00:00.000 is 43200000 ms, half a day, so 1970-01-01 at noon encodes as 25569.5.
  int64_t ms = ((int64_t{p.hour} * 60 + p.minute) * 60 + p.second) * 1000 + p.millisecond;
  return static_cast<double>(days) + static_cast<double>(ms) / kMsPerDay;
}

DateTimeParts DecodeDateTime(TDateTime t) {
  // Whole milliseconds first, so that a value meant as 07.5 s never shows as 07.499.
  int64_t total = std::llround(t * kMsPerDay);
  // Floor division keeps the time part non-negative: t = -0.25 gives days -1 and ms 64800000, that
  // is 18:00 on 1899-12-29.
  int64_t days = total >= 0 ? total / kMsPerDay : -((-total + kMsPerDay - 1) / kMsPerDay);
  int64_t ms = total - days * kMsPerDay;
  DateTimeParts p;
  CivilFromDays(days - kEpochOffset, p.year, p.month, p.day);
  p.millisecond = static_cast<int>(ms % 1000);
  int64_t secs = ms / 1000;
  p.second = static_cast<int>(secs % 60);
  p.minute = static_cast<int>(secs / 60 % 60);
  p.hour = static_cast<int>(secs / 3600);
  return p;
}

TDateTime Now() {
  // A clock set by SetClock replaces the system clock entirely.
  if (ClockFn()) return ClockFn()();
  timeval tv;
  ::gettimeofday(&tv, nullptr);
  std::tm local;
  time_t secs = tv.tv_sec;
  ::localtime_r(&secs, &local);
  DateTimeParts p;
  p.year = local.tm_year + 1900;
  p.month = local.tm_mon + 1;
  p.day = local.tm_mday;
  p.hour = local.tm_hour;
  p.minute = local.tm_min;
  p.second = local.tm_sec;
  p.millisecond = static_cast<int>(tv.tv_usec / 1000);
  return EncodeDateTime(p);
}

void SetClock(std::function<TDateTime()> clock) { ClockFn() = std::move(clock); }

}  // namespace plat
