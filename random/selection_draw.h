#pragma once

#include <cstdint>

#include "random/clock.h"

// Which of entryCount entries a run shows, from 1 to entryCount, drawn from the time of day.
// entryCount is at most 256.
std::int16_t drawSelectionNumber(Clock& clock, std::int16_t entryCount);

// The selection number for the generator's state after the step: floor(state / 2^24 * entryCount)
// + 1, which is ((state * entryCount) >> 24) + 1 in unsigned 32-bit arithmetic. With entryCount
// at most 256 the product fits.
std::int16_t scaleToSelectionNumber(std::uint32_t state, std::int16_t entryCount);
