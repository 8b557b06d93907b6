#pragma once

#include "random/clock.h"
#include "tests/support/call_log.h"

// A clock that always reads the same time, for tests. It counts its readings, and given a
// CallLog it records each one there too.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(TimeOfDay time) : time_(time) {}
  FixedClock(CallLog& log, TimeOfDay time) : time_(time), log_(&log) {}

  TimeOfDay readTimeOfDay() override {
    ++readings;
    if (log_ != nullptr) log_->add("readTimeOfDay");
    return time_;
  }

  int readings = 0;

 private:
  TimeOfDay time_;
  CallLog* log_ = nullptr;
};
