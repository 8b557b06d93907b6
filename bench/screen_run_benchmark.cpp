#include <benchmark/benchmark.h>

#include <string_view>

#include "app/byte_console.h"
#include "app/program_flow.h"
#include "console/screen.h"
#include "tests/support/fake_system.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/memory_display.h"

namespace {

// One whole run per iteration, from the draw to the cursor shown again, into an 80 by 25 grid in
// memory. Started at the top nothing scrolls; started on the window's bottom row every line does.
void drawWholeRunOnScreen(benchmark::State& state, std::uint16_t cursorRow) {
  // Standard output is the console, so that the run is drawn on the screen model.
  FakeSystem system;
  system.console = true;
  ByteConsole echo(system);
  FixedClock clock(TimeOfDay{12, 34, 56, 78});
  MemoryDisplay display(DisplayState{80, 25, true, false, cursorRow, 1, CursorShape{6, 7, true}});
  for (auto _ : state) {
    Screen screen(display);
    runProgram(system, clock, ConsoleOutput{screen, echo});
    benchmark::ClobberMemory();
  }
}

BENCHMARK_CAPTURE(drawWholeRunOnScreen, fromTopRow, 1);
BENCHMARK_CAPTURE(drawWholeRunOnScreen, fromBottomRow, 24);

}  // namespace
