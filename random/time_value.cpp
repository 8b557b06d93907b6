#include "random/time_value.h"

// The last hundredth of a day is a dividend the exact quotient takes.
static_assert(((23u * 60 + 59) * 60 + 59) * 100 + 99 < kQuotientDividendLimit);

std::uint32_t hundredthsSinceMidnight(TimeOfDay time) {
  const std::uint32_t minutes = std::uint32_t{time.hour} * 60 + time.minute;
  const std::uint32_t seconds = minutes * 60 + time.second;
  return seconds * 100 + time.hundredths;
}

Single timeOfDaySeconds(Clock& clock) {
  return singleFromQuotient(hundredthsSinceMidnight(clock.readTimeOfDay()), 100);
}
