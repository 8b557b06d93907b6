// The NO87 echo on a real pseudo-terminal: shown like the rest of the run, never as control
// sequences; and a terminal whose output is held, as by Ctrl-S, gets the whole run once released.

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/frozen_clock_test.h"
#include "tests/support/system_call.h"

namespace {

const std::string kProgram = QUIPFOLIO_PATH;

struct TerminalResult {
  std::string output;
  int waitStatus = -1;
};

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Runs the program on a pseudo-terminal of its own, which shows its bytes unchanged (no output
// processing). Held: the terminal's output is non-blocking and suspended, as by Ctrl-S, until
// the program waits for it; then it is resumed.
TerminalResult runOnTerminal(std::vector<std::string> environment, bool held = false) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    termios settings{};
    tcgetattr(STDOUT_FILENO, &settings);
    settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(STDOUT_FILENO, TCSANOW, &settings);
    if (held) {
      fcntl(STDOUT_FILENO, F_SETFL, fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
      tcflow(STDOUT_FILENO, TCOOFF);
    }
    for (const int signalNumber : {SIGINT, SIGQUIT, SIGPIPE, SIGXFSZ})
      signal(signalNumber, SIG_DFL);
    std::vector<std::string> argv{kProgram};
    execve(kProgram.c_str(), pointersTo(argv).data(), pointersTo(environment).data());
    _exit(127);
  }
  TerminalResult result;
  if (pid < 0) return result;
  if (held) {
    EXPECT_TRUE(waitUntilPollingOutput(pid)) << "the program did not wait for the terminal";
    // Output suspended by TCOOFF takes TCOON, not Ctrl-Q, to go on.
    const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
    EXPECT_EQ(tcflow(terminal, TCOON), 0);
    close(terminal);
  }
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // EIO once the program and its terminal are gone
    result.output.append(buffer, static_cast<std::size_t>(n));
  }
  waitpid(pid, &result.waitStatus, 0);
  close(master);
  return result;
}

std::vector<std::string> plainTerminal(const std::string& locale) {
  std::vector<std::string> environment = frozenClockEnvironment("12:34:56.78");
  environment.push_back("TERM=dumb");
  environment.push_back("LC_ALL=" + locale);
  return environment;
}

// Escape sequences for a window title and a clear screen, a bell, CR LF and a tab, the code page
// 437 double line (in UTF-8 a character cut short), a UTF-8 "é" and DEL.
const std::string kControlValue =
    "\x1b]0;owned\a\x1b[2J\r\n\t\xCD\xC3\xA9\x7F"
    "end";

struct EchoCase {
  const char* name;
  std::string locale;
  std::string value;
  std::string shown;  // how the terminal shows the value
};

void PrintTo(const EchoCase& echoCase, std::ostream* out) {
  *out << echoCase.name;
}

using TerminalEcho = FrozenClockTestWithParam<EchoCase>;

TEST_P(TerminalEcho, ShowsEveryCharacterTheTerminalCannotShowAsQuestionMark) {
  const EchoCase& echoCase = GetParam();
  const TerminalResult plain = runOnTerminal(plainTerminal(echoCase.locale));
  ASSERT_TRUE(WIFEXITED(plain.waitStatus) && WEXITSTATUS(plain.waitStatus) == 0);
  ASSERT_TRUE(plain.output.starts_with("\r\nQuipfolio (3)\r\n")) << plain.output;

  std::vector<std::string> environment = plainTerminal(echoCase.locale);
  environment.push_back("NO87=  " + echoCase.value);
  const TerminalResult echoed = runOnTerminal(environment);
  ASSERT_TRUE(WIFEXITED(echoed.waitStatus));
  EXPECT_EQ(WEXITSTATUS(echoed.waitStatus), 0);
  EXPECT_EQ(echoed.output, echoCase.shown + "\r\n" + plain.output);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TerminalEcho,
    // In UTF-8 one "?" for each character that does not take one cell
    // and for each piece of an ill-formed sequence (the 0xCD cut short by
    // the next byte); elsewhere one for each byte that is not a character
    // of code page 437 the terminal can show.
    testing::Values(EchoCase{"Utf8", "C.UTF-8", kControlValue, "?]0;owned??[2J????\u00e9?end"},
                    EchoCase{"Utf8Cells", "C.UTF-8", "caf\u00e9 \u2550 \u4e2d",
                             "caf\u00e9 \u2550 ?"},
                    EchoCase{"Ascii", "C", kControlValue,
                             "?]0;owned??[2J??"
                             "?=???end"},
                    EchoCase{"AsciiCells", "C", "caf\u00e9 \u2550 \u4e2d", "caf?? ??? ???"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

using HeldTerminal = FrozenClockTest;

TEST_F(HeldTerminal, GetsTheEchoAndTheWholeRunOnceReleased) {
  const TerminalResult free = runOnTerminal(plainTerminal("C"));
  std::vector<std::string> environment = plainTerminal("C");
  environment.push_back("NO87=held");
  const TerminalResult held = runOnTerminal(environment, true);
  ASSERT_TRUE(WIFEXITED(held.waitStatus));
  EXPECT_EQ(WEXITSTATUS(held.waitStatus), 0);
  EXPECT_EQ(held.output, "held\r\n" + free.output);
}

}  // namespace
