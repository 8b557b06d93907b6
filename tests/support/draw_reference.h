/*
 * Takes a time of day in hundredths of a second to a selection number from 1 to 214, and keeps
 * each intermediate value so that a mismatch can be traced to its step.
 */
#pragma once

// The draw done the straightforward way, with the host's IEEE-754 hardware, to check the exact
// integer forms against.

#include <bit>
#include <cmath>
#include <cstdint>

struct ReferenceDraw {
  std::uint32_t timeValueBits;
  std::uint64_t seedBits;
  std::uint16_t fold;
  std::uint32_t stateAfterStep;
  std::uint32_t drawValueBits;
  std::int16_t selectionNumber;
};

// For 4529678 (12:34:56.78) the float is 45296.78125, the fold 0x1E19 ^ 0x40E6 = 0x5EFF, the state
// 12952003, the product about 165.21 and the selection number 166.
inline ReferenceDraw referenceDraw(std::uint32_t hundredths) {
  const float timeValue = static_cast<float>(hundredths) / 100.0f;
  const double seed = static_cast<double>(timeValue);
  const std::uint64_t seedBits = std::bit_cast<std::uint64_t>(seed);
  const auto fold = static_cast<std::uint16_t>((seedBits >> 32) ^ (seedBits >> 48));
  const std::uint32_t state = ((std::uint32_t{fold} << 8) * 214013u + 2531011u) & 0xFFFFFFu;
  // A 24-bit state fits a float exactly and the quotient stays below 1, so the product stays below
  // 214.
  const float drawValue = static_cast<float>(state) / 16777216.0f;
  const double product = static_cast<double>(drawValue) * 214.0;
  return ReferenceDraw{std::bit_cast<std::uint32_t>(timeValue),
                       seedBits,
                       fold,
                       state,
                       std::bit_cast<std::uint32_t>(drawValue),
                       static_cast<std::int16_t>(std::floor(product) + 1.0)};
}
