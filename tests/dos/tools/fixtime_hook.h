#pragma once

// The resident part of FIXTIME.COM: an INT 21h handler that answers function 2Ch with a fixed
// time of day and records, at each such call, what the caller has set up by then.

#include <cstdint>

extern "C" {

// The handler; FIXTIME points INT 21h at it.
void timeHook();

// What it answers and does, set before FIXTIME stays resident.
extern std::uint16_t previousHandler[2];  // offset, then segment, as a far jump reads it
extern std::uint16_t fixedHourMinute;
extern std::uint16_t fixedSecondHundredths;
extern std::uint8_t pressCtrlC;  // non-zero: raise Ctrl-C and Ctrl-Break at each call
}
