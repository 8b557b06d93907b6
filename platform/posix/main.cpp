#include "app/program_flow.h"
#include "platform/posix/plain_console.h"
#include "platform/posix/posix_clock.h"
#include "platform/posix/posix_system.h"

int main() {
  PosixSystem system;
  PosixClock clock;
  PlainConsole console;
  const ProgramEnd end = runProgram(system, clock, console);
  return end.hasStatus ? end.status : 0;
}
