#pragma once

// Where another process stands, from /proc: the system call it sits in, so that a test can act
// at the moment the program is blocked writing or waiting for its output.

#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

struct SystemCall {
  long number;
  unsigned long firstArgument;
};

// The system call the process sits in; nothing while it runs or when it cannot be read.
inline std::optional<SystemCall> currentSystemCall(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/syscall";
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) return std::nullopt;
  SystemCall call{};
  const bool read = std::fscanf(file, "%ld %lx", &call.number, &call.firstArgument) == 2;
  std::fclose(file);
  if (!read) return std::nullopt;
  return call;
}

inline bool isWriteCall(const SystemCall& call) {
  return call.number == SYS_write;
}

// poll() reaches the kernel as poll, or as ppoll where there is no poll (arm64, for one).
inline bool isPollCall(const SystemCall& call) {
#ifdef SYS_poll
  if (call.number == SYS_poll) return true;
#endif
  return call.number == SYS_ppoll;
}

// True once the process sits in a system call that `matches`, within about 5 s.
template <typename Matches>
bool waitUntilInSystemCall(pid_t pid, Matches matches) {
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const std::optional<SystemCall> call = currentSystemCall(pid);
    if (call && matches(*call)) return true;
    usleep(5'000);
  }
  return false;
}

// True once the process sits in a write(1, ...) that cannot finish: the middle of its output.
inline bool waitUntilBlockedWritingOutput(pid_t pid) {
  return waitUntilInSystemCall(
      pid, [](const SystemCall& call) { return isWriteCall(call) && call.firstArgument == 1; });
}

// True once the process waits in poll() for its output to take bytes again.
inline bool waitUntilPollingOutput(pid_t pid) {
  return waitUntilInSystemCall(pid, isPollCall);
}
