#include <benchmark/benchmark.h>

#include "quotes/quotation_collection.h"
#include "random/selection_draw.h"
#include "tests/support/fixed_clock.h"

namespace {

// Midnight gives a zero time value; late evening uses every bit of the single.
void drawSelectionNumberAt(benchmark::State& state, TimeOfDay time) {
  FixedClock clock(time);
  for (auto _ : state) benchmark::DoNotOptimize(drawSelectionNumber(clock, kQuotationCount));
}

BENCHMARK_CAPTURE(drawSelectionNumberAt, midnight, TimeOfDay{0, 0, 0, 0});
BENCHMARK_CAPTURE(drawSelectionNumberAt, evening, TimeOfDay{23, 59, 59, 99});

}  // namespace
