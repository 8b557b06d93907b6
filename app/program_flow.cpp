#include "app/program_flow.h"

#include <array>
#include <string_view>

#include "app/print_line.h"
#include "console/text_slice.h"
#include "quotes/quotation_collection.h"
#include "random/selection_draw.h"

namespace {

constexpr std::string_view kBanner = "Quipfolio (3)";
constexpr char kRuleCharacter = static_cast<char>(0xCD);  // double horizontal line, code page 437
constexpr std::size_t kRuleLength = 80;
constexpr std::string_view kFloatingPointEntry = "NO87=";
constexpr std::string_view kVersionFailureMessage =
    "\r\nrun-time error R6004\r\n- DOS 2.10 or later required";

bool versionAtLeast(SystemVersion version, std::uint8_t major, std::uint8_t minor) {
  return version.major > major || (version.major == major && version.minor >= minor);
}

// The value of the first entry that begins "NO87=", less its leading spaces; empty if none.
std::string_view floatingPointEntryValue(System& system) {
  for (int index = 0;; ++index) {
    const std::string_view entry = system.environmentEntry(index);
    if (entry.empty()) return {};
    if (startsWith(entry, kFloatingPointEntry)) {
      std::string_view value = textSlice(entry, kFloatingPointEntry.size());
      const std::size_t first = value.find_first_not_of(' ');
      if (first == std::string_view::npos) return {};
      value.remove_prefix(first);
      return value;
    }
  }
}

void echoFloatingPointEntry(System& system) {
  const std::string_view value = floatingPointEntryValue(system);
  if (!value.empty()) writeLineAsBytes(system, value);
}

void printRun(Output& output, std::int16_t selectionNumber) {
  std::array<char, kRuleLength> rule;
  rule.fill(kRuleCharacter);

  printLine(output, "");
  printLine(output, kBanner);
  printLine(output, std::string_view(rule.data(), rule.size()));
  printLine(output, "");
  for (const std::string_view line : lookUpEntry(selectionNumber).lines) printLine(output, line);
}

}  // namespace

ProgramEnd runProgram(System& system, Clock& clock, Console& console) {
  const SystemVersion version = system.systemVersion();
  if (!versionAtLeast(version, 2, 0)) return ProgramEnd{false, 0};
  if (!versionAtLeast(version, 2, 10)) {
    for (const char character : kVersionFailureMessage) system.writeMessageCharacter(character);
    return ProgramEnd{true, kVersionFailureStatus};
  }

  echoFloatingPointEntry(system);
  system.takeOverInterrupts();
  const WayOfOutput way =
      system.standardOutputIsConsole() ? WayOfOutput::kScreen : WayOfOutput::kRedirected;
  system.switchOffBreakChecking();

  const std::int16_t selectionNumber = drawSelectionNumber(clock, kQuotationCount);
  Output output{system, console, way};
  printRun(output, selectionNumber);

  if (way == WayOfOutput::kScreen) console.finishRun();
  system.restoreBreakChecking();
  system.restoreInterrupts();
  return ProgramEnd{true, 0};
}
