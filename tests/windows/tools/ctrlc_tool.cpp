// CTRLC.EXE OUTPUT RESULT COMMAND... runs COMMAND on a console of the tool's own, with its
// standard output into a pipe that holds one byte, and so holds the program at its first writes.
// Once it is held, Ctrl-C and then Ctrl-Break are raised on that console, each followed by a wait
// in which a program the event ends has ended; then everything the program writes goes to OUTPUT,
// and RESULT gets "exit=N held=0|1 ctrlc=0|1 break=0|1 ended=0|1": the program's exit status,
// whether it was held, whether the console took each event, and whether the program ended while
// held.
//
// CTRLC.EXE --write writes kWrites bytes, one write each, with no control handler: a program that
// a Ctrl-C ends.

#include <string>

#include "tests/windows/tools/tool_support.h"

namespace {

constexpr int kWrites = 4096;
constexpr DWORD kHoldWait = 10'000;  // ms
constexpr DWORD kEventWait = 1'000;  // ms for a raised event to have ended a program

BOOL WINAPI keepRunning(DWORD) {
  return TRUE;
}

int writeWithoutHandler() {
  DWORD written = 0;
  for (int i = 0; i < kWrites; ++i) WriteFile(consoleOutput(), "x", 1, &written, nullptr);
  return 0;
}

std::string commandLine(int argc, char** argv, int from) {
  std::string line;
  for (int at = from; at < argc; ++at) {
    if (!line.empty()) line += ' ';
    line += argv[at];
  }
  return line;
}

// Waits until the program has written and is still running: then it waits on the full pipe.
bool waitUntilHeld(HANDLE pipe, HANDLE process) {
  for (DWORD waited = 0; waited < kHoldWait; waited += 10) {
    DWORD available = 0;
    if (PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
      Sleep(100);
      return WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    }
    if (WaitForSingleObject(process, 10) != WAIT_TIMEOUT) return false;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--write") return writeWithoutHandler();
  if (argc < 4) return 2;

  // A console of its own, so that the events reach no one else of the session (cmd among them).
  FreeConsole();
  if (!AllocConsole()) return 1;
  SetConsoleCtrlHandler(keepRunning, TRUE);

  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherited, 1)) return 1;
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = writeEnd;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION child{};
  std::string command = commandLine(argc, argv, 3);
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &child)) {
    return 1;
  }
  CloseHandle(writeEnd);

  const bool held = waitUntilHeld(readEnd, child.hProcess);
  bool ctrlC = false;
  bool ctrlBreak = false;
  bool ended = false;
  if (held) {
    ctrlC = GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0) != 0;
    ended = WaitForSingleObject(child.hProcess, kEventWait) == WAIT_OBJECT_0;
    ctrlBreak = GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, 0) != 0;
    // Wine refuses Ctrl-Break: no wait for an event that was not raised.
    if (ctrlBreak && !ended)
      ended = WaitForSingleObject(child.hProcess, kEventWait) == WAIT_OBJECT_0;
  }

  std::string output;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read > 0) {
    output.append(buffer, read);
  }
  WaitForSingleObject(child.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(child.hProcess, &status);

  char result[96];
  const int size =
      std::snprintf(result, sizeof result, "exit=%lu held=%d ctrlc=%d break=%d ended=%d\n",
                    static_cast<unsigned long>(status), held ? 1 : 0, ctrlC ? 1 : 0,
                    ctrlBreak ? 1 : 0, ended ? 1 : 0);
  const bool written =
      writeWholeFile(argv[1], output) &&
      writeWholeFile(argv[2], std::string_view(result, static_cast<std::size_t>(size)));
  return written ? 0 : 1;
}
