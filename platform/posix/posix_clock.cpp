#include "platform/posix/posix_clock.h"

#include <time.h>

TimeOfDay PosixClock::readTimeOfDay() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  // A leap second reads as 60; the draw's range stops at 59.
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
  return TimeOfDay{static_cast<std::uint8_t>(local.tm_hour),
                   static_cast<std::uint8_t>(local.tm_min), static_cast<std::uint8_t>(second),
                   static_cast<std::uint8_t>(now.tv_nsec / 10'000'000)};
}
