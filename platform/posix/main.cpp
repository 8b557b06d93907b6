#include "app/program_flow.h"
#include "platform/posix/posix_clock.h"
#include "platform/posix/posix_system.h"
#include "platform/posix/terminal_console.h"

namespace {

// In static storage rather than on the stack: the consoles hold the terminal's output buffers.
PosixSystem posixSystem;
PosixClock posixClock;
// Used only when standard output is a terminal, and untouched until the first line.
TerminalConsole terminalScreen;

}  // namespace

int main() {
  runProgram(posixSystem, posixClock,
             ConsoleOutput{terminalScreen, terminalScreen.plain().localeText()});
  return 0;
}
