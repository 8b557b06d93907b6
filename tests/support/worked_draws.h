#pragma once

// The six worked draws, each followed from the time of day through every step to the selection
// number. The draw's unit tests, the Linux program's runs and the DOS sessions check this one
// table.

#include <array>
#include <cstdint>

#include "random/clock.h"

struct WorkedDraw {
  TimeOfDay time;
  std::uint32_t hundredths;  // since midnight
  std::uint32_t timeValueBits;
  std::uint16_t fold;
  std::uint32_t stateAfterSeeding;
  std::uint32_t stateAfterStep;
  std::int16_t selectionNumber;
};

inline constexpr std::array kWorkedDraws = {
    WorkedDraw{{0, 0, 0, 0}, 0, 0x00000000, 0x0000, 0x000000, 0x269EC3, 33},
    WorkedDraw{{0, 0, 0, 1}, 1, 0x3C23D70A, 0x4565, 0x456500, 0x2A6FC3, 36},
    WorkedDraw{{0, 0, 1, 0}, 100, 0x3F800000, 0x3FF0, 0x3FF000, 0x26CEC3, 33},
    WorkedDraw{{12, 34, 56, 78}, 4529678, 0x4730F0C8, 0x5EFF, 0x5EFF00, 0xC5A1C3, 166},
    WorkedDraw{{12, 34, 56, 79}, 4529679, 0x4730F0CA, 0x5EFF, 0x5EFF00, 0xC5A1C3, 166},
    WorkedDraw{{23, 59, 59, 99}, 8639999, 0x47A8BFFF, 0x570A, 0x570A00, 0xC980C3, 169},
};
