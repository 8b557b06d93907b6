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

#include "console/text_slice.h"
#include "platform/posix/output_buffer.h"
#include "platform/posix/terminal_restore.h"

namespace {

constexpr std::string_view kRequests = "\x1b[6n\x1b[c";
constexpr std::string_view kPositionRequest = "\x1b[6n";
// Long enough for a loaded login or a congested link; a terminal that never answers costs it.
constexpr long kAnswerWaitMilliseconds = 5000;
// Once part of an answer has come, the terminal is answering: the wait goes on this much longer
// for the rest, but never past kLongestWaitMilliseconds in all.
constexpr long kAnsweringMilliseconds = 3000;
constexpr long kLongestWaitMilliseconds = 8000;
// After the position report the attributes follow within one more round trip, if at all (some
// terminals answer the position alone).
constexpr long kLeastSecondAnswerMilliseconds = 100;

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

// A byte for the test push that none of the terminal's special characters is, so that in line
// mode it is an ordinary character of the line.
char ordinaryByte(const termios& settings) {
  for (const char candidate : {'\x1d', '\x1e', '\x1f', '\x01', '\x02'}) {
    bool special = false;
    for (int index = 0; index < NCCS; ++index) {
      if (index == VMIN || index == VTIME) continue;
      special = special || settings.c_cc[index] == static_cast<cc_t>(candidate);
    }
    if (!special) return candidate;
  }
  return '\x1d';
}

// The typed keys are given back with TIOCSTI, which a sandbox or the kernel may refuse. One
// byte pushed with echo off, still in line mode, tells without touching a line being typed.
bool pushTestByte(int fd, const termios& saved, char byte) {
  termios quiet = saved;
  quiet.c_lflag &= static_cast<tcflag_t>(~(ECHO | ECHONL));
  setTerminalSettings(fd, quiet);
  return ioctl(fd, TIOCSTI, &byte) == 0;
}

// One byte at a time, which needs no checked form of read.
bool readByte(int fd, char& byte) {
  for (;;) {
    const ssize_t got = read(fd, &byte, 1);
    if (got == 1) return true;
    if (got == 0 || errno != EINTR) return false;
  }
}

// What is waiting once out of line mode was typed before the requests, so it is no answer. It
// ends in the test byte, the last pushed, which is left out. Returns how many bytes were held.
std::size_t holdTypedAhead(int fd, char testByte) {
  int waiting = 0;
  if (ioctl(fd, FIONREAD, &waiting) != 0) return 0;
  char bytes[kHeldInputLimit + 1];
  std::size_t size = 0;
  while (size < static_cast<std::size_t>(waiting) && size < sizeof bytes &&
         readByte(fd, bytes[size])) {
    ++size;
  }
  const std::string_view typed(bytes, size);
  const std::size_t testAt = typed.rfind(testByte);
  if (testAt == std::string_view::npos) {
    holdTypedInput(typed);
    return size;
  }
  holdTypedInput(textSlice(typed, 0, testAt));
  holdTypedInput(textSlice(typed, testAt + 1));
  return size - 1;
}

// What the wait has seen so far, in milliseconds since the requests.
struct Wait {
  long reportAt = -1;     // the last position report came
  long answeringAt = -1;  // the unfinished answer under way began
  long checkAt = -1;      // the second position request went out
  long reportAtCheck = -1;
};

long roundTrip(long took) {
  return took > kLeastSecondAnswerMilliseconds ? took : kLeastSecondAnswerMilliseconds;
}

// When the wait ends, in milliseconds since the requests.
long deadline(const Wait& wait, const AnswerReader& reader) {
  long end = 0;
  if (reader.reportTaken()) return 0;
  if (reader.complete()) {
    if (wait.checkAt < 0 || reader.checkAnswered()) return 0;
    // The answer to the second request follows about one round trip after it; twice that, so
    // that a slower trip does not leave it for the shell.
    end = wait.checkAt + 2 * roundTrip(wait.reportAt);
  } else if (wait.checkAt < 0) {
    end = wait.reportAt < 0 ? kAnswerWaitMilliseconds : wait.reportAt + roundTrip(wait.reportAt);
  } else if (reader.checkAnswered()) {
    end = wait.reportAt + roundTrip(wait.reportAt - wait.checkAt);
  } else {
    // The report may have been a key, and the answers still on their way; twice the round trip,
    // as after the attributes.
    end = wait.checkAt + 2 * roundTrip(wait.reportAtCheck);
    if (end < kAnswerWaitMilliseconds) end = kAnswerWaitMilliseconds;
  }
  if (wait.answeringAt >= 0 && wait.answeringAt + kAnsweringMilliseconds > end) {
    end = wait.answeringAt + kAnsweringMilliseconds;
  }
  return end < kLongestWaitMilliseconds ? end : kLongestWaitMilliseconds;
}

// Reads until the attributes report or the end of the wait, however much comes first, then
// what is already waiting without waiting for more, so that every byte that goes back keeps its
// order. A report the attributes do not follow is checked with a second position request. The
// answers are then taken back out of the typed input. typedBefore bytes of typed input are held
// already.
std::optional<CursorPosition> readAnswers(int fd, std::size_t typedBefore) {
  AnswerReader reader;
  Wait wait;
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    const long remaining = deadline(wait, reader) - millisecondsSince(start);
    pollfd input{fd, POLLIN, 0};
    const int ready = poll(&input, 1, remaining > 0 ? static_cast<int>(remaining) : 0);
    if (ready < 0 && errno == EINTR) continue;
    // An answer under way shows the terminal answering: it is waited for, not checked.
    if (ready == 0 && !reader.complete() && !reader.answering() && !reader.reportTaken() &&
        wait.reportAt >= 0 && wait.checkAt < 0) {
      const long now = millisecondsSince(start);
      // A second request answered only after the longest wait would leave both answers for the
      // shell on every run: the report is taken as the answer instead.
      if (now + roundTrip(wait.reportAt) >= kLongestWaitMilliseconds) {
        reader.takeReport();
        continue;
      }
      writeAll(fd, kPositionRequest);
      reader.expectReport();
      wait.checkAt = now;
      wait.reportAtCheck = wait.reportAt;
      continue;
    }
    if (ready <= 0) break;
    char byte = 0;
    if (!readByte(fd, byte)) break;
    const long now = millisecondsSince(start);
    const std::size_t reports = reader.reports();
    holdTypedInput(reader.take(byte));
    if (reader.reports() != reports) wait.reportAt = now;
    if (!reader.answering()) {
      wait.answeringAt = -1;
    } else if (wait.answeringAt < 0) {
      wait.answeringAt = now;
    }
  }
  // An answer still unfinished is dropped with the reader; the later answer goes first, so the
  // earlier one's place stays as it was.
  const auto answers = reader.answerSpans();
  for (auto answer = answers.rbegin(); answer != answers.rend(); ++answer) {
    if (*answer) withdrawTypedInput(typedBefore + (*answer)->offset, (*answer)->size);
  }
  return reader.position();
}

std::optional<CursorPosition> queryOn(int terminalFd) {
  termios saved{};
  if (tcgetattr(terminalFd, &saved) != 0) return std::nullopt;
  if (inputWaiting(terminalFd)) return std::nullopt;
  // Out of line mode, without echo; signal keys still work, but flush no answer from the input.
  termios answering = saved;
  answering.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  answering.c_lflag |= NOFLSH;
  answering.c_cc[VMIN] = 0;
  answering.c_cc[VTIME] = 0;

  noteSettingsChanged(terminalFd, saved);
  std::optional<CursorPosition> position;
  const char testByte = ordinaryByte(saved);
  if (pushTestByte(terminalFd, saved, testByte)) {
    setTerminalSettings(terminalFd, answering);
    const std::size_t typedAhead = holdTypedAhead(terminalFd, testByte);
    writeAll(terminalFd, kRequests);
    position = readAnswers(terminalFd, typedAhead);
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
