#include "platform/posix/terminal_restore.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <atomic>

#include "platform/posix/output_buffer.h"
#include "platform/posix/terminal_sequences.h"

namespace {

// Every catchable signal whose default ends the process, but those the system layer blocks for
// the whole run; the real-time signals are added when armed.
constexpr int kEndingSignals[] = {SIGHUP,  SIGILL,    SIGTRAP, SIGABRT, SIGBUS,  SIGFPE,
                                  SIGUSR1, SIGSEGV,   SIGUSR2, SIGALRM, SIGTERM, SIGSTKFLT,
                                  SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};

// Raised by an instruction: when the handler returns, the instruction runs again and raises it
// again, now under the disposition it had before (a sanitizer's report, or a core dump).
bool isFault(int signalNumber) {
  return signalNumber == SIGSEGV || signalNumber == SIGBUS || signalNumber == SIGILL ||
         signalNumber == SIGFPE;
}

// How long a dying run waits for a terminal whose output is held (Ctrl-S) to take the screen
// back; then it ends without.
constexpr int kScreenRestoreWaitMilliseconds = 500;

// Shared with the signal handler, so plain data only.
struct RestoreState {
  volatile sig_atomic_t settingsChanged;
  volatile sig_atomic_t screenChanged;
  volatile sig_atomic_t heldSize;
  volatile sig_atomic_t deferredSignal;
  int terminalFd;
  // The terminal opened anew, non-blocking: a flag on a file description of its own, not on
  // the one standard output shares with the shell.
  int screenFd = -1;
  termios savedSettings;
  std::array<char, kHeldInputLimit> held;
  bool active;
  std::array<bool, NSIG> armed;
  std::array<struct sigaction, NSIG> previous;
  sigset_t maskBefore;
};

RestoreState restoreState{};

// Held input goes back under the saved settings less echo and signals: in line mode a
// half-typed line is editable again, it is not shown twice, and no byte of it becomes a signal.
void giveBackSettings() {
  const std::size_t size = static_cast<std::size_t>(restoreState.heldSize);
  if (size > 0) {
    termios quiet = restoreState.savedSettings;
    quiet.c_lflag &= static_cast<tcflag_t>(~(ECHO | ECHONL | ISIG));
    setTerminalSettings(restoreState.terminalFd, quiet);
    for (std::size_t at = 0; at < size; ++at) {
      if (ioctl(restoreState.terminalFd, TIOCSTI, &restoreState.held[at]) != 0) break;
    }
  }
  setTerminalSettings(restoreState.terminalFd, restoreState.savedSettings);
}

void endBy(int signalNumber) {
  sigaction(signalNumber, &restoreState.previous[static_cast<std::size_t>(signalNumber)], nullptr);
  raise(signalNumber);
}

void restoreAndEnd(int signalNumber, siginfo_t* info, void*) {
  const bool raisedByInstruction = isFault(signalNumber) && info->si_code > 0;
  // During the wait the answers may still be on their way: the wait goes on and consumes them,
  // and the signal ends the program once the settings are back.
  if (restoreState.settingsChanged && !raisedByInstruction) {
    if (restoreState.deferredSignal == 0) restoreState.deferredSignal = signalNumber;
    return;
  }
  if (restoreState.screenChanged) {
    const int fd = restoreState.screenFd >= 0 ? restoreState.screenFd : STDOUT_FILENO;
    writeAllWithin(fd, kScreenRestore, kScreenRestoreWaitMilliseconds);
  }
  if (restoreState.settingsChanged) giveBackSettings();
  if (raisedByInstruction) {
    sigaction(signalNumber, &restoreState.previous[static_cast<std::size_t>(signalNumber)],
              nullptr);
    return;
  }
  // Blocked until this handler returns; then it ends the program.
  endBy(signalNumber);
}

void arm(int signalNumber, const struct sigaction& handler) {
  const auto index = static_cast<std::size_t>(signalNumber);
  struct sigaction& previous = restoreState.previous[index];
  // A signal the caller chose to ignore (as nohup does SIGHUP) stays ignored; it is looked at
  // first, so that not even for a moment does the handler take it.
  if (sigaction(signalNumber, nullptr, &previous) != 0) return;
  if ((previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler == SIG_IGN) return;
  if (sigaction(signalNumber, &handler, nullptr) != 0) return;
  restoreState.armed[index] = true;
}

sigset_t jobControlStops() {
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGTSTP);
  sigaddset(&stops, SIGTTIN);
  sigaddset(&stops, SIGTTOU);
  return stops;
}

}  // namespace

void armTerminalRestore() {
  if (restoreState.active) return;
  restoreState.active = true;
  const sigset_t stops = jobControlStops();
  sigprocmask(SIG_BLOCK, &stops, &restoreState.maskBefore);

  struct sigaction handler {};
  handler.sa_sigaction = restoreAndEnd;
  // On the alternate stack where there is one, as a sanitizer sets up for a stack overflow.
  handler.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigfillset(&handler.sa_mask);
  for (const int signalNumber : kEndingSignals) arm(signalNumber, handler);
  for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber) {
    arm(signalNumber, handler);
  }
}

void disarmTerminalRestore() {
  if (!restoreState.active) return;
  restoreState.active = false;
  for (std::size_t index = 0; index < restoreState.armed.size(); ++index) {
    if (!restoreState.armed[index]) continue;
    sigaction(static_cast<int>(index), &restoreState.previous[index], nullptr);
    restoreState.armed[index] = false;
  }
  restoreState.screenChanged = 0;
  restoreState.settingsChanged = 0;
  if (restoreState.screenFd >= 0) {
    close(restoreState.screenFd);
    restoreState.screenFd = -1;
  }
  // A stop that came during the run takes effect here, with the terminal as it was.
  sigprocmask(SIG_SETMASK, &restoreState.maskBefore, nullptr);
}

void noteSettingsChanged(int terminalFd, const termios& saved) {
  restoreState.terminalFd = terminalFd;
  restoreState.savedSettings = saved;
  restoreState.heldSize = 0;
  // The handler must see the saved settings complete once it sees the flag.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  restoreState.settingsChanged = 1;
}

void noteScreenChanged() {
  if (restoreState.screenChanged) return;
  // Standard output is the controlling terminal whenever the screen is drawn on.
  restoreState.screenFd = open("/dev/tty", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  restoreState.screenChanged = 1;
}

void holdTypedInput(std::string_view bytes) {
  std::size_t size = static_cast<std::size_t>(restoreState.heldSize);
  for (const char byte : bytes) {
    if (size == restoreState.held.size()) break;
    restoreState.held[size++] = byte;
  }
  // The handler must see the bytes before the size that counts them.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  restoreState.heldSize = static_cast<sig_atomic_t>(size);
}

void withdrawTypedInput(std::size_t offset, std::size_t size) {
  const std::size_t held = static_cast<std::size_t>(restoreState.heldSize);
  if (offset >= held) return;
  const std::size_t end = size < held - offset ? offset + size : held;
  // Shortened first, so the handler never gives back a byte twice.
  restoreState.heldSize = static_cast<sig_atomic_t>(offset);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  for (std::size_t from = end; from < held; ++from) {
    restoreState.held[offset + from - end] = restoreState.held[from];
  }
  std::atomic_signal_fence(std::memory_order_seq_cst);
  restoreState.heldSize = static_cast<sig_atomic_t>(held - (end - offset));
}

void restoreSettings() {
  // With every signal held, so that a handler never finds the input half given back.
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &before);
  giveBackSettings();
  restoreState.settingsChanged = 0;
  restoreState.heldSize = 0;
  sigprocmask(SIG_SETMASK, &before, nullptr);
  if (restoreState.deferredSignal != 0) endBy(restoreState.deferredSignal);
}

void setTerminalSettings(int fd, const termios& settings) {
  while (tcsetattr(fd, TCSANOW, &settings) != 0 && errno == EINTR) {
  }
}
