#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <string>

// True once the process sits in the system call that /proc shows with this prefix (its number
// and first arguments), within about 5 s.
inline bool waitUntilInSystemCall(pid_t pid, const std::string& prefix) {
  const std::string path = "/proc/" + std::to_string(pid) + "/syscall";
  for (int attempt = 0; attempt < 1000; ++attempt) {
    if (std::FILE* file = std::fopen(path.c_str(), "r")) {
      char buffer[64] = {};
      const bool read = std::fgets(buffer, sizeof buffer, file) != nullptr;
      std::fclose(file);
      if (read && std::string(buffer).starts_with(prefix)) return true;
    }
    usleep(5'000);
  }
  return false;
}

// True once the process sits in a write(1, ...) that cannot finish: the middle of its output.
inline bool waitUntilBlockedWritingOutput(pid_t pid) {
  return waitUntilInSystemCall(pid, "1 0x1 ");
}

// True once the process waits in poll() for its output to take bytes again.
inline bool waitUntilPollingOutput(pid_t pid) {
  return waitUntilInSystemCall(pid, "7 ");
}
