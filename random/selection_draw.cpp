#include "random/selection_draw.h"

#include "random/random_generator.h"
#include "random/time_value.h"

std::int16_t scaleToSelectionNumber(std::uint32_t state, std::int16_t entryCount) {
  const std::uint32_t scaled = (state * static_cast<std::uint32_t>(entryCount)) >> 24;
  return static_cast<std::int16_t>(scaled + 1);
}

std::int16_t drawSelectionNumber(Clock& clock, std::int16_t entryCount) {
  // One generator per run, starting from its initial state: nothing links runs but the clock.
  RandomGenerator generator;
  const Single time = timeOfDaySeconds(clock);
  generator.seed(widenToDouble(time));
  // The draw value is exactly state / 2^24, so the state scales to the same number exactly.
  generator.nextValue();
  return scaleToSelectionNumber(generator.state, entryCount);
}
