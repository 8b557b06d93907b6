#include "platform/posix/terminal_probe.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <string_view>

#include "platform/posix/output_buffer.h"
#include "platform/posix/terminal_restore.h"

namespace {

constexpr long kAnswerWaitMilliseconds = 100;
// Far more than any answer: a terminal that keeps sending something else is not waited for.
constexpr std::size_t kAnswerLimit = 64;

long millisecondsSince(const timespec& start) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1'000'000;
}

// Whether fd is the controlling terminal of this process's session.
bool isControllingTerminal(int fd) {
  const pid_t session = tcgetsid(fd);
  return session != -1 && session == getsid(0);
}

bool inputWaiting(int fd) {
  int waiting = 0;
  return ioctl(fd, FIONREAD, &waiting) != 0 || waiting > 0;
}

std::optional<CursorPosition> readAnswer(int fd) {
  std::array<char, kAnswerLimit> answer{};
  std::size_t size = 0;
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  while (size < answer.size()) {
    const long remaining = kAnswerWaitMilliseconds - millisecondsSince(start);
    if (remaining <= 0) return std::nullopt;
    pollfd input{fd, POLLIN, 0};
    const int ready = poll(&input, 1, static_cast<int>(remaining));
    if (ready == 0) return std::nullopt;
    if (ready < 0) continue;  // interrupted: the deadline still holds
    const ssize_t got = read(fd, answer.data() + size, answer.size() - size);
    if (got <= 0) return std::nullopt;
    size += static_cast<std::size_t>(got);
    if (const auto position = parseCursorPositionReport(std::string_view(answer.data(), size))) {
      return position;
    }
  }
  return std::nullopt;
}

// With the terminal already answering without echo: asks, unless a key is already waiting.
std::optional<CursorPosition> askPosition(int fd) {
  if (inputWaiting(fd)) return std::nullopt;
  writeAll(fd, "\x1b[6n");
  return readAnswer(fd);
}

std::optional<CursorPosition> queryOn(int terminalFd) {
  termios saved{};
  if (tcgetattr(terminalFd, &saved) != 0) return std::nullopt;
  termios answering = saved;
  answering.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  answering.c_cc[VMIN] = 0;
  answering.c_cc[VTIME] = 0;

  noteSettingsChanged(terminalFd, saved);
  std::optional<CursorPosition> position;
  if (tcsetattr(terminalFd, TCSANOW, &answering) == 0) position = askPosition(terminalFd);
  while (tcsetattr(terminalFd, TCSANOW, &saved) != 0 && errno == EINTR) {
  }
  noteSettingsRestored();
  return position;
}

}  // namespace

bool terminalTakesControlSequences() {
  const char* type = getenv("TERM");
  return type != nullptr && std::string_view(type) != "" && std::string_view(type) != "dumb";
}

std::optional<TerminalSize> terminalSize(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0) return std::nullopt;
  return TerminalSize{size.ws_col, size.ws_row};
}

std::optional<CursorPosition> queryCursorPosition(int outputFd) {
  if (!isControllingTerminal(outputFd)) return std::nullopt;
  // A program in the background would be stopped for touching the terminal.
  if (tcgetpgrp(outputFd) != getpgrp()) return std::nullopt;
  // Standard output may be open for writing only; the answer is read from the terminal itself.
  const int terminalFd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminalFd < 0) return std::nullopt;
  const std::optional<CursorPosition> position = queryOn(terminalFd);
  close(terminalFd);
  return position;
}
