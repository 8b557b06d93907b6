#include "platform/windows/windows_clock.h"

#include <windows.h>

TimeOfDay WindowsClock::readTimeOfDay() {
  SYSTEMTIME time;
  GetLocalTime(&time);
  return TimeOfDay{static_cast<std::uint8_t>(time.wHour), static_cast<std::uint8_t>(time.wMinute),
                   static_cast<std::uint8_t>(time.wSecond),
                   static_cast<std::uint8_t>(time.wMilliseconds / 10)};
}
