#include "platform/posix/posix_system.h"

#include <unistd.h>

extern char** environ;

namespace {

void ignoreSignal(int signalNumber, struct sigaction* saved) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(signalNumber, &ignore, saved);
}

// Blocked first, so that a signal in the last moments of the run stays pending and dies with the
// process instead of ending it under its old disposition.
void restoreSignal(int signalNumber, const struct sigaction& saved) {
  sigset_t blocked;
  sigemptyset(&blocked);
  sigaddset(&blocked, signalNumber);
  sigprocmask(SIG_BLOCK, &blocked, nullptr);
  sigaction(signalNumber, &saved, nullptr);
}

}  // namespace

std::string_view PosixSystem::environmentEntry(int index) {
  if (environ == nullptr) return {};
  for (int i = 0; i < index; ++i) {
    if (environ[i] == nullptr) return {};
  }
  return environ[index] == nullptr ? std::string_view{} : std::string_view{environ[index]};
}

void PosixSystem::writeOutputByte(char byte) {
  // Write errors are ignored; the status is always 0.
  [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, &byte, 1);
}

void PosixSystem::takeOverInterrupts() {
  ignoreSignal(SIGINT, &savedInterrupt);
  ignoreSignal(SIGQUIT, &savedQuit);
  ignoreSignal(SIGPIPE, &savedBrokenPipe);
}

void PosixSystem::restoreInterrupts() {
  restoreSignal(SIGPIPE, savedBrokenPipe);
  restoreSignal(SIGQUIT, savedQuit);
  restoreSignal(SIGINT, savedInterrupt);
}

bool PosixSystem::standardOutputIsConsole() {
  return isatty(STDOUT_FILENO) == 1;
}
