#pragma once

#include <cstdint>

#include "app/system.h"
#include "console/console.h"
#include "random/clock.h"

// How the process ends: with an exit status, or, on systems too old to take one, by returning to
// the system at once.
struct ProgramEnd {
  bool hasStatus;
  std::uint8_t status;
};

inline constexpr std::uint8_t kVersionFailureStatus = 255;

// The whole run: start-up, the header and one quotation, and the end of the run.
ProgramEnd runProgram(System& system, Clock& clock, Console& console);
