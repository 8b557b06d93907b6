#include "app/program_flow.h"
#include "console/screen.h"
#include "platform/windows/console_display.h"
#include "platform/windows/console_text.h"
#include "platform/windows/windows_clock.h"
#include "platform/windows/windows_system.h"

int main() {
  WindowsSystem system;
  WindowsClock clock;
  // Used only when standard output is the console, and untouched until the first line.
  ConsoleDisplay display;
  Screen screen(display);
  ConsoleText echo;
  runProgram(system, clock, ConsoleOutput{screen, echo});
  return 0;
}
