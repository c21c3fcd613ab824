// Local date and time: a value of whole days since 30 December 1899 plus the fraction of a day,
// split into its parts, and a clock that tests can set.
#pragma once

#include <functional>

namespace plat {

using TDateTime = double;

struct DateTimeParts {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

TDateTime EncodeDateTime(const DateTimeParts& p);
DateTimeParts DecodeDateTime(TDateTime t);

// The current local date and time, from the system clock unless a test has set one.
TDateTime Now();
void SetClock(std::function<TDateTime()> clock);  // an empty function restores the system clock

}  // namespace plat
