#include "app/program_flow.h"
#include "console/pc_screen_policy.h"
#include "console/screen.h"
#include "platform/dos/bios_calls.h"
#include "platform/dos/dos_clock.h"
#include "platform/dos/dos_system.h"
#include "platform/dos/video_display.h"

using Constructor = void (*)();
extern "C" const Constructor __init_array_start[];
extern "C" const Constructor __init_array_end[];

// Called by the start-up code with the stack set and the BSS cleared.
extern "C" [[noreturn]] void dosProgramStart() {
  for (const Constructor* constructor = __init_array_start; constructor != __init_array_end;
       ++constructor) {
    (*constructor)();
  }

  DosSystem system;
  DosClock clock;
  VideoDisplay display;
  const PcScreenPolicy policy;
  Screen screen(display, policy);
  const ProgramEnd end = runProgram(system, clock, screen);
  if (!end.hasStatus) dos::returnToSystem();
  dos::endProcess(end.status);
}
