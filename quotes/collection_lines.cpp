// Writes every stored line of the collection, one per output line, each after its entry's
// number and a tab, so that tools outside the program (the spelling check) read exactly what
// the program would show.

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "quotes/quotation_collection.h"

int main() {
  for (std::int16_t number = 1; number <= kQuotationCount; ++number) {
    for (const std::string_view line : lookUpEntry(number).lines) {
      std::printf("%03d\t%.*s\n", number, static_cast<int>(line.size()), line.data());
    }
  }
  return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
}
