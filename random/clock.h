#pragma once

#include <cstdint>

// One reading of the time of day, as whole numbers.
struct TimeOfDay {
  std::uint8_t hour;        // 0 to 23
  std::uint8_t minute;      // 0 to 59
  std::uint8_t second;      // 0 to 59
  std::uint8_t hundredths;  // 0 to 99
};

// The system clock, behind an interface so that tests can set the time.
class Clock {
 public:
  virtual TimeOfDay readTimeOfDay() = 0;

 protected:
  ~Clock() = default;
};
