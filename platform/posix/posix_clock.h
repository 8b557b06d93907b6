#pragma once

#include "random/clock.h"

// The local time of day, from one reading of the real-time clock.
class PosixClock final : public Clock {
 public:
  TimeOfDay readTimeOfDay() override;
};
