#include "platform/posix/terminal_restore.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>

#include "platform/posix/output_buffer.h"

namespace {

// Saves the cursor, makes the whole screen the scroll region, brings the cursor back, shows it.
constexpr char kScreenRestore[] =
    "\x1b"
    "7\x1b[r\x1b"
    "8\x1b[?25h";

constexpr int kSignals[] = {SIGTERM, SIGHUP};

// Shared with the signal handler, so plain data only.
struct RestoreState {
  volatile sig_atomic_t settingsChanged;
  volatile sig_atomic_t screenChanged;
  int terminalFd;
  termios savedSettings;
  bool armed[2];
  struct sigaction previous[2];
};

RestoreState restoreState{};

int indexOf(int signalNumber) {
  return signalNumber == SIGTERM ? 0 : 1;
}

void restoreAndEnd(int signalNumber) {
  if (restoreState.screenChanged) writeAll(STDOUT_FILENO, kScreenRestore);
  if (restoreState.settingsChanged) {
    tcsetattr(restoreState.terminalFd, TCSANOW, &restoreState.savedSettings);
  }
  // The signal stays blocked until this handler returns; then it ends the program.
  sigaction(signalNumber, &restoreState.previous[indexOf(signalNumber)], nullptr);
  raise(signalNumber);
}

}  // namespace

void armTerminalRestore() {
  for (const int signalNumber : kSignals) {
    const int index = indexOf(signalNumber);
    struct sigaction handler {};
    handler.sa_handler = restoreAndEnd;
    sigemptyset(&handler.sa_mask);
    for (const int other : kSignals) sigaddset(&handler.sa_mask, other);
    sigaction(signalNumber, nullptr, &restoreState.previous[index]);
    // A signal the caller chose to ignore stays ignored.
    if (restoreState.previous[index].sa_handler == SIG_IGN) continue;
    restoreState.armed[index] = sigaction(signalNumber, &handler, nullptr) == 0;
  }
}

void disarmTerminalRestore() {
  for (const int signalNumber : kSignals) {
    const int index = indexOf(signalNumber);
    if (!restoreState.armed[index]) continue;
    sigaction(signalNumber, &restoreState.previous[index], nullptr);
    restoreState.armed[index] = false;
  }
  restoreState.screenChanged = 0;
  restoreState.settingsChanged = 0;
}

void noteSettingsChanged(int terminalFd, const termios& saved) {
  restoreState.terminalFd = terminalFd;
  restoreState.savedSettings = saved;
  // The handler must see the saved settings complete once it sees the flag.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  restoreState.settingsChanged = 1;
}

void noteSettingsRestored() {
  restoreState.settingsChanged = 0;
}

void noteScreenChanged() {
  restoreState.screenChanged = 1;
}
