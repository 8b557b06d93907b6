#include "app/program_flow.h"
#include "platform/posix/posix_clock.h"
#include "platform/posix/posix_system.h"
#include "platform/posix/terminal_console.h"

int main() {
  PosixSystem system;
  PosixClock clock;
  // Used only when standard output is a terminal, and untouched until the first line.
  TerminalConsole console;
  runProgram(system, clock, console);
  return 0;
}
