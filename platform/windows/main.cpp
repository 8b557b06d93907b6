#include "app/program_flow.h"
#include "platform/windows/console_text.h"
#include "platform/windows/windows_clock.h"
#include "platform/windows/windows_console.h"
#include "platform/windows/windows_system.h"

int main() {
  WindowsSystem system;
  WindowsClock clock;
  // Used only when standard output is the console, and untouched until the first line.
  WindowsConsole console;
  ConsoleText echo;
  runProgram(system, clock, ConsoleOutput{console, echo});
  return 0;
}
