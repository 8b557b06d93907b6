#include <benchmark/benchmark.h>

#include <cstdint>

#include "quotes/quotation_collection.h"

namespace {

// Every selection number in turn, reading each line's size so the lookup cannot be skipped.
void lookUpEveryEntry(benchmark::State& state) {
  for (auto _ : state) {
    for (std::int16_t number = 1; number <= kQuotationCount; ++number) {
      const QuotationEntry& entry = lookUpEntry(number);
      benchmark::DoNotOptimize(entry.lines.front().size());
    }
  }
  state.SetItemsProcessed(state.iterations() * kQuotationCount);
}

BENCHMARK(lookUpEveryEntry);

}  // namespace
