#include "random/time_value.h"

std::uint32_t hundredthsSinceMidnight(TimeOfDay time) {
  const std::uint32_t minutes = std::uint32_t{time.hour} * 60 + time.minute;
  const std::uint32_t seconds = minutes * 60 + time.second;
  return seconds * 100 + time.hundredths;
}

Single timeOfDaySeconds(Clock& clock) {
  return singleFromQuotient(hundredthsSinceMidnight(clock.readTimeOfDay()), 100);
}
