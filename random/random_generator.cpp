#include "random/random_generator.h"

std::uint16_t foldOf(Double x) {
  return static_cast<std::uint16_t>(x.words[2] ^ x.words[3]);
}

void RandomGenerator::seed(Double x) {
  state = (std::uint32_t{foldOf(x)} << 8) | (state & 0xFF);
}

Single RandomGenerator::nextValue() {
  // Wrapping 32-bit arithmetic keeps the low 24 bits right, since 2^24 divides 2^32.
  state = (state * kMultiplier + kIncrement) & kStateMask;
  return singleFromFraction24(state);
}
