#pragma once

#include <cstdint>

#include "random/clock.h"
#include "random/ieee_bits.h"

// Hundredths of a second since midnight: 0 to 8,639,999.
std::uint32_t hundredthsSinceMidnight(TimeOfDay time);

// The seconds since midnight, with hundredths, as a single: one reading of the clock.
Single timeOfDaySeconds(Clock& clock);
