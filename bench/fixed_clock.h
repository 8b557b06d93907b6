#pragma once

#include "random/clock.h"

// A clock that always reads the same time, so every iteration does the same work.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(TimeOfDay time) : time_(time) {}
  TimeOfDay readTimeOfDay() override { return time_; }

 private:
  TimeOfDay time_;
};
