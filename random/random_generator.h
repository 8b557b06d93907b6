#pragma once

#include <cstdint>

#include "random/ieee_bits.h"

// A 24-bit linear congruential generator, seeded from a double's bit pattern.
struct RandomGenerator {
  static constexpr std::uint32_t kInitialState = 0x050000;
  static constexpr std::uint32_t kMultiplier = 214013;
  static constexpr std::uint32_t kIncrement = 2531011;
  static constexpr std::uint32_t kStateMask = 0xFFFFFF;

  std::uint32_t state = kInitialState;

  // Replaces bits 8 to 23 of the state with word 2 XOR word 3 of x; bits 0 to 7 stay.
  void seed(Double x);

  // Advances the state one step and returns state / 2^24.
  Single nextValue();
};

// The 16-bit fold of a double that seeding uses: word 2 XOR word 3.
std::uint16_t foldOf(Double x);
