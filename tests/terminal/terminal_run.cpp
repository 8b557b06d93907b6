#include "tests/terminal/terminal_run.h"

#include "quotes/quotation_collection.h"
#include "random/selection_draw.h"
#include "tests/support/child_process.h"
#include "tests/support/fixed_clock.h"

namespace {

std::string replaceDoubleLine(const std::string& line, const std::string& replacement) {
  std::string shown;
  for (const char character : line) {
    if (character == '\xCD') {
      shown += replacement;
    } else {
      shown += character;
    }
  }
  return shown;
}

}  // namespace

std::vector<std::string> frozenTerminalEnvironment() {
  std::vector<std::string> environment = frozenClockEnvironment(kFrozenTimeOfDay);
  environment.emplace_back("FAKETIME_DONT_FAKE_MONOTONIC=1");
  return environment;
}

std::vector<std::string> expectedRunLines() {
  FixedClock clock(TimeOfDay{12, 34, 56, 78});
  std::vector<std::string> lines = {"", "Quipfolio (3)", std::string(80, '\xCD'), ""};
  for (const std::string_view line :
       lookUpEntry(drawSelectionNumber(clock, kQuotationCount)).lines) {
    lines.emplace_back(line);
  }
  return lines;
}

std::string asUtf8(const std::string& line) {
  return replaceDoubleLine(line, "\u2550");
}

std::string asAscii(const std::string& line) {
  return replaceDoubleLine(line, "=");
}

std::string plainForm(bool utf8) {
  std::string form;
  for (const std::string& line : expectedRunLines()) {
    form += (utf8 ? asUtf8(line) : asAscii(line)) + "\r\n";
  }
  return form;
}
