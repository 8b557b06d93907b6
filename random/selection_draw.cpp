#include "random/selection_draw.h"

#include "quotes/quotation_collection.h"
#include "random/random_generator.h"
#include "random/time_value.h"

std::int16_t scaleToSelectionNumber(Single drawValue) {
  return static_cast<std::int16_t>(
      floorOfProduct(drawValue, static_cast<std::uint32_t>(kQuotationCount)) + 1);
}

std::int16_t drawSelectionNumber(Clock& clock) {
  // One generator per run, starting from its initial state: nothing links runs but the clock.
  RandomGenerator generator;
  const Single time = timeOfDaySeconds(clock);
  generator.seed(widenToDouble(time));
  return scaleToSelectionNumber(generator.nextValue());
}
