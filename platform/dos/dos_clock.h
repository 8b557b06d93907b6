#pragma once

#include "random/clock.h"

// The system's time of day, INT 21h function 2Ch.
class DosClock final : public Clock {
 public:
  TimeOfDay readTimeOfDay() override;
};
