#pragma once

#include "random/clock.h"

// The local time of day, GetLocalTime, its milliseconds cut to hundredths.
class WindowsClock final : public Clock {
 public:
  TimeOfDay readTimeOfDay() override;
};
