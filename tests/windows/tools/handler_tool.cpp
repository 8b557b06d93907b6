// HANDLER.EXE OUTPUT asks the run's control handler about each console control event and writes
// one line "EVENT HANDLED" for each to OUTPUT: wine raises Ctrl-C alone, so Ctrl-Break and
// closing the window are checked on the handler itself.

#include <string>

#include "platform/windows/windows_system.h"
#include "tests/windows/tools/tool_support.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::string lines;
  for (const int event :
       {CTRL_C_EVENT, CTRL_BREAK_EVENT, CTRL_CLOSE_EVENT, CTRL_LOGOFF_EVENT, CTRL_SHUTDOWN_EVENT}) {
    const bool handled = ignoreInterruptKeys(static_cast<DWORD>(event)) != FALSE;
    lines += std::to_string(event) + ' ' + (handled ? '1' : '0') + '\n';
  }
  return writeWholeFile(argv[1], lines) ? 0 : 1;
}
