#include "platform/posix/terminal_probe.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <string_view>

#include "platform/posix/output_buffer.h"
#include "platform/posix/terminal_restore.h"

namespace {

constexpr std::string_view kRequests = "\x1b[6n\x1b[c";
// Long enough for the round trip of a slow remote link, short enough for a terminal that never
// answers.
constexpr long kAnswerWaitMilliseconds = 1500;

constexpr std::string_view kPlainTerminals[] = {"dumb", "vt52", "cons25", "emacs"};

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

// In line mode this counts whole lines only, not a line still being typed.
bool inputWaiting(int fd) {
  int waiting = 0;
  return ioctl(fd, FIONREAD, &waiting) != 0 || waiting > 0;
}

// Reads one byte at a time until the last answer, then what is already waiting without waiting
// for more, so that every byte that goes back keeps its order.
std::optional<CursorPosition> readAnswers(int fd) {
  AnswerReader reader;
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    const long remaining =
        reader.complete() ? 0 : kAnswerWaitMilliseconds - millisecondsSince(start);
    pollfd input{fd, POLLIN, 0};
    const int ready = poll(&input, 1, remaining > 0 ? static_cast<int>(remaining) : 0);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char byte = 0;
    const ssize_t got = read(fd, &byte, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got != 1) break;
    if (!holdTypedInput(reader.take(byte))) break;
  }
  holdTypedInput(reader.rest());
  return reader.position();
}

std::optional<CursorPosition> queryOn(int terminalFd) {
  termios saved{};
  if (tcgetattr(terminalFd, &saved) != 0) return std::nullopt;
  if (inputWaiting(terminalFd)) return std::nullopt;
  termios answering = saved;
  answering.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  answering.c_cc[VMIN] = 0;
  answering.c_cc[VTIME] = 0;

  noteSettingsChanged(terminalFd, saved);
  std::optional<CursorPosition> position;
  if (tcsetattr(terminalFd, TCSANOW, &answering) == 0) {
    writeAll(terminalFd, kRequests);
    position = readAnswers(terminalFd);
  }
  restoreSettings();
  return position;
}

}  // namespace

bool terminalTakesControlSequences() {
  const char* type = getenv("TERM");
  if (type == nullptr || *type == '\0') return false;
  for (const std::string_view plain : kPlainTerminals) {
    if (plain == type) return false;
  }
  return true;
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
