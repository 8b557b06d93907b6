/*
 * Builds the text that a run at the frozen time should show. The lines are made once in code page
 * 437 by expectedRunLines, and plainForm then converts each one for the terminal and ends it with
 * CR LF.
 */
#include "tests/terminal/expected_run.h"

#include "quotes/quotation_collection.h"
#include "random/selection_draw.h"

namespace {

// Must agree with the time of day in kFrozenTime, or the expected entry differs from the one the
// program draws.
class FrozenClock final : public Clock {
 public:
  TimeOfDay readTimeOfDay() override { return TimeOfDay{12, 34, 56, 78}; }
};

// The result may be longer than the line: 80 double-line bytes become 240 when each turns into the
// three UTF-8 bytes of U+2550.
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

std::vector<std::string> frozenClockEnvironment(const std::string& faketimeLibrary) {
  return {"LD_PRELOAD=" + faketimeLibrary, std::string("FAKETIME=") + kFrozenTime,
          "FAKETIME_DONT_FAKE_MONOTONIC=1", "TZ=UTC",
          // A sanitizer build refuses a preloaded library otherwise.
          "ASAN_OPTIONS=verify_asan_link_order=0"};
}

std::vector<std::string> expectedRunLines() {
  FrozenClock clock;
  std::vector<std::string> lines = {"", "Quipfolio (3)", std::string(80, '\xCD'), ""};
  for (const std::string_view line : lookUpEntry(drawSelectionNumber(clock)).lines) {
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
