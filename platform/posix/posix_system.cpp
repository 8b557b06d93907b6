#include "platform/posix/posix_system.h"

#include <unistd.h>

extern char** environ;

namespace {

// Every version of this system meets the run's minimum.
constexpr SystemVersion kPosixVersion{255, 255};

void ignoreSignal(int signalNumber, struct sigaction* saved) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(signalNumber, &ignore, saved);
}

void writeByte(char byte) {
  // Like the system the program was made for, a failed write goes unnoticed.
  [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, &byte, 1);
}

}  // namespace

SystemVersion PosixSystem::systemVersion() {
  return kPosixVersion;
}

std::string_view PosixSystem::environmentEntry(int index) {
  if (environ == nullptr) return {};
  for (int i = 0; i < index; ++i) {
    if (environ[i] == nullptr) return {};
  }
  return environ[index] == nullptr ? std::string_view{} : std::string_view{environ[index]};
}

void PosixSystem::writeMessageCharacter(char character) {
  writeByte(character);
}

void PosixSystem::writeOutputByte(char byte) {
  writeByte(byte);
}

void PosixSystem::takeOverInterrupts() {
  ignoreSignal(SIGINT, &savedInterrupt);
  ignoreSignal(SIGPIPE, &savedBrokenPipe);
}

void PosixSystem::restoreInterrupts() {
  sigaction(SIGPIPE, &savedBrokenPipe, nullptr);
  sigaction(SIGINT, &savedInterrupt, nullptr);
}

bool PosixSystem::standardOutputIsConsole() {
  return isatty(STDOUT_FILENO) == 1;
}

void PosixSystem::switchOffBreakChecking() {
  ignoreSignal(SIGQUIT, &savedQuit);
}

void PosixSystem::restoreBreakChecking() {
  sigaction(SIGQUIT, &savedQuit, nullptr);
}
