#pragma once

// The record that CRITERR.COM writes and the host reads, laid out alike by both compilers (see
// probe_record.h): what a run of a program answered to the critical errors raised during its
// writes, and the whole interrupt vector table and BREAK before and after it.

#include <cstdint>

#include "tests/dos/probe_record.h"

// The writes to standard output that raise a critical error, from the run's first on.
inline constexpr std::uint8_t kCriticalErrorWrites = 3;
inline constexpr int kInterruptVectors = 256;

struct CriticalErrorRecord {
  std::uint8_t ran;       // 1 once the program was run
  std::uint8_t exitCode;  // the program's, as function 4Dh reports it
  std::uint8_t breakBefore;
  std::uint8_t breakAfter;
  std::uint8_t raised;  // critical errors raised
  std::uint8_t answers[kCriticalErrorWrites];
  StoredFarPointer handlerBefore;     // INT 24h before the run
  StoredFarPointer handlerDuringRun;  // INT 24h when the first error was raised
  StoredFarPointer vectorsBefore[kInterruptVectors];
  StoredFarPointer vectorsAfter[kInterruptVectors];
};

static_assert(sizeof(CriticalErrorRecord) == 16 + 8 * kInterruptVectors);
