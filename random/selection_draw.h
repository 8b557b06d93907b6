#pragma once

#include <cstdint>

#include "random/clock.h"
#include "random/ieee_bits.h"

// Which entry a run shows, from 1 to 214, drawn from the time of day.
std::int16_t drawSelectionNumber(Clock& clock);

// The selection number for a draw value from 0 up to but not including 1.
std::int16_t scaleToSelectionNumber(Single drawValue);
