#include "app/floating_point_entry.h"

#include <string_view>

namespace {

constexpr std::string_view kFloatingPointEntry = "NO87=";

// Reads the entry's first bytes; an entry shorter than the prefix ends in '\0', which no prefix
// byte matches.
bool entryBeginsWith(System& system, std::string_view prefix) {
  for (const char expected : prefix) {
    if (system.nextEnvironmentByte() != expected) return false;
  }
  return true;
}

}  // namespace

void echoFloatingPointEntry(System& system, Console& output) {
  while (system.nextEnvironmentEntry()) {
    if (!entryBeginsWith(system, kFloatingPointEntry)) continue;
    char byte = system.nextEnvironmentByte();
    while (byte == ' ') byte = system.nextEnvironmentByte();
    if (byte == '\0') return;
    for (; byte != '\0'; byte = system.nextEnvironmentByte()) {
      output.printText(std::string_view(&byte, 1));
    }
    output.endLine();
    return;
  }
}
