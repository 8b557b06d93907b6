#include "app/floating_point_entry.h"

#include <string_view>

#include "app/print_line.h"

namespace {

constexpr std::string_view kFloatingPointEntry = "NO87=";

// The value of the first entry that begins "NO87=", less its leading spaces; empty if none.
std::string_view floatingPointEntryValue(System& system) {
  for (int index = 0;; ++index) {
    const std::string_view entry = system.environmentEntry(index);
    if (entry.empty()) return {};
    if (entry.starts_with(kFloatingPointEntry)) {
      // remove_prefix, not substr: substr's range check would bring in the whole of the
      // exception machinery for one check that the prefix test already makes.
      std::string_view value = entry;
      value.remove_prefix(kFloatingPointEntry.size());
      const std::size_t first = value.find_first_not_of(' ');
      if (first == std::string_view::npos) return {};
      value.remove_prefix(first);
      return value;
    }
  }
}

}  // namespace

void echoFloatingPointEntry(System& system, Console& output) {
  const std::string_view value = floatingPointEntryValue(system);
  if (!value.empty()) printLine(output, value);
}
