#include <benchmark/benchmark.h>

#include <string_view>

#include "app/program_flow.h"
#include "console/screen.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/memory_display.h"

namespace {

// A system whose standard output is the console, so that the run is drawn on the screen model.
class ConsoleSystem final : public System {
 public:
  SystemVersion systemVersion() override { return SystemVersion{5, 0}; }
  std::string_view environmentEntry(int) override { return {}; }
  void writeMessageCharacter(char) override {}
  void writeOutputByte(char) override {}
  void takeOverInterrupts() override {}
  void restoreInterrupts() override {}
  bool standardOutputIsConsole() override { return true; }
  void switchOffBreakChecking() override {}
  void restoreBreakChecking() override {}
};

// One whole run per iteration, from the draw to the cursor shown again, into an 80 by 25 grid in
// memory. Started at the top nothing scrolls; started on the window's bottom row every line does.
void drawWholeRunOnScreen(benchmark::State& state, std::uint16_t cursorRow) {
  ConsoleSystem system;
  FixedClock clock(TimeOfDay{12, 34, 56, 78});
  MemoryDisplay display(DisplayState{80, 25, true, false, cursorRow, 1, CursorShape{6, 7, true}});
  for (auto _ : state) {
    Screen screen(display);
    benchmark::DoNotOptimize(runProgram(system, clock, screen));
    benchmark::ClobberMemory();
  }
}

BENCHMARK_CAPTURE(drawWholeRunOnScreen, fromTopRow, 1);
BENCHMARK_CAPTURE(drawWholeRunOnScreen, fromBottomRow, 24);

}  // namespace
