#pragma once

#include "random/clock.h"

// A clock that always reads the same time, for tests.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(TimeOfDay time) : time_(time) {}
  TimeOfDay readTimeOfDay() override {
    ++readings;
    return time_;
  }

  int readings = 0;

 private:
  TimeOfDay time_;
};
