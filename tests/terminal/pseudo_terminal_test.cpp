// The program on pseudo-terminals of the test's own: the plain fallback, the position query and
// the signals that end a run while the terminal is changed.

#include "tests/terminal/pseudo_terminal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/required_tool.h"
#include "tests/terminal/terminal_run.h"

namespace {

std::vector<std::string> environmentWith(std::vector<std::string> entries) {
  std::vector<std::string> environment = frozenTerminalEnvironment();
  environment.insert(environment.end(), entries.begin(), entries.end());
  return environment;
}

void expectSettingsRestored(const PseudoTerminalResult& result) {
  EXPECT_TRUE(sameSettings(result.settingsBefore, result.settingsAfter))
      << "the terminal settings were left changed";
}

struct PlainCase {
  const char* name;
  std::vector<std::string> environment;
  unsigned short columns;
  unsigned short rows;
  std::string typedAhead;
  bool inBackground;
  bool queried;  // the position was asked, and no answer came
  bool utf8;
};

void PrintTo(const PlainCase& plainCase, std::ostream* out) {
  *out << plainCase.name;
}

class PlainFallback : public testing::TestWithParam<PlainCase> {
 protected:
  void SetUp() override { REQUIRE_TOOL(fakeTimeLibrary(), "libfaketime (package faketime)"); }
};

TEST_P(PlainFallback, WritesThePlainFormAndLeavesTheTerminalAsFound) {
  const PlainCase& plainCase = GetParam();
  PseudoTerminalRun run;
  run.environment = environmentWith(plainCase.environment);
  run.columns = plainCase.columns;
  run.rows = plainCase.rows;
  run.typedAhead = plainCase.typedAhead;
  run.inBackground = plainCase.inBackground;

  const PseudoTerminalResult result = runOnPseudoTerminal(QUIP_PROGRAM, run);

  ASSERT_TRUE(result.finished) << "the program did not finish";
  ASSERT_TRUE(WIFEXITED(result.waitStatus));
  EXPECT_EQ(WEXITSTATUS(result.waitStatus), 0);
  const std::string query = plainCase.queried ? kPositionQuery : "";
  EXPECT_EQ(result.output, query + plainForm(plainCase.utf8));
  expectSettingsRestored(result);
  EXPECT_EQ(result.inputLeft, plainCase.typedAhead) << "typed-ahead input was eaten";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainFallback,
    // name, environment, columns, rows, typed ahead, in background, queried, UTF-8
    testing::Values(
        PlainCase{"dumb, UTF-8", {"TERM=dumb", "LC_ALL=C.UTF-8"}, 80, 25, "", false, false, true},
        PlainCase{"no TERM, ASCII", {"LC_ALL=C"}, 80, 25, "", false, false, false},
        PlainCase{"empty TERM", {"TERM=", "LC_ALL=C"}, 80, 25, "", false, false, false},
        PlainCase{"size unknown", {"TERM=xterm", "LC_ALL=C"}, 0, 0, "", false, false, false},
        PlainCase{"one row", {"TERM=xterm", "LC_ALL=C"}, 80, 1, "", false, false, false},
        PlainCase{"no answer", {"TERM=xterm", "LC_ALL=C.UTF-8"}, 80, 25, "", false, true, true},
        PlainCase{"input waiting", {"TERM=xterm", "LC_ALL=C"}, 80, 25, "ls\n", false, false, false},
        PlainCase{"background job", {"TERM=xterm", "LC_ALL=C"}, 80, 25, "", true, false, false}),
    [](const testing::TestParamInfo<PlainCase>& param) {
      return "Case" + std::to_string(param.index);
    });

TEST(PseudoTerminal, AnsweredQueryDrawsWithControlSequencesAndEndsWithTheCursorShown) {
  REQUIRE_TOOL(fakeTimeLibrary(), "libfaketime (package faketime)");
  PseudoTerminalRun run;
  run.environment = environmentWith({"TERM=xterm", "LC_ALL=C.UTF-8"});
  run.answer = "\x1b[25;1R";

  const PseudoTerminalResult result = runOnPseudoTerminal(QUIP_PROGRAM, run);

  ASSERT_TRUE(result.finished);
  ASSERT_TRUE(WIFEXITED(result.waitStatus));
  EXPECT_EQ(WEXITSTATUS(result.waitStatus), 0);
  const std::string& output = result.output;
  // Hidden first, the window set above the last row, and the whole screen given back at the end.
  EXPECT_EQ(output.find("\x1b[?25l"), std::string(kPositionQuery).size());
  EXPECT_NE(output.find("\x1b[1;24r"), std::string::npos);
  EXPECT_TRUE(output.ends_with("\x1b[r\x1b[24;1H\x1b[?25h")) << output;
  expectSettingsRestored(result);
}

struct SignalCase {
  const char* name;
  int signalNumber;
  bool whileDrawing;  // else while waiting for the answer to the query
};

void PrintTo(const SignalCase& signalCase, std::ostream* out) {
  *out << signalCase.name;
}

class EndingSignal : public testing::TestWithParam<SignalCase> {};

TEST_P(EndingSignal, RestoresTheTerminalAndEndsTheProgramBySignal) {
  REQUIRE_TOOL(fakeTimeLibrary(), "libfaketime (package faketime)");
  const SignalCase& signalCase = GetParam();
  PseudoTerminalRun run;
  run.environment = environmentWith({"TERM=xterm", "LC_ALL=C"});
  run.signalAfterQuery = signalCase.signalNumber;
  if (signalCase.whileDrawing) {
    run.answer = "\x1b[5;1R";
    run.stopOutputAfterAnswer = true;
  }

  // The wait for an answer lasts only about 100 ms; a run whose signal came too late ends
  // normally and is tried again.
  PseudoTerminalResult result;
  for (int attempt = 0; attempt < 5; ++attempt) {
    result = runOnPseudoTerminal(QUIP_PROGRAM, run);
    ASSERT_TRUE(result.finished);
    if (WIFSIGNALED(result.waitStatus)) break;
  }
  ASSERT_TRUE(WIFSIGNALED(result.waitStatus)) << "the program did not end by the signal";
  EXPECT_EQ(WTERMSIG(result.waitStatus), signalCase.signalNumber);
  expectSettingsRestored(result);
  if (signalCase.whileDrawing) {
    EXPECT_TRUE(
        result.output.ends_with("\x1b"
                                "7\x1b[r\x1b"
                                "8\x1b[?25h"))
        << result.output;
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal,
                         testing::Values(SignalCase{"SIGTERM during the query", SIGTERM, false},
                                         SignalCase{"SIGHUP during the query", SIGHUP, false},
                                         SignalCase{"SIGTERM while drawing", SIGTERM, true}),
                         [](const testing::TestParamInfo<SignalCase>& param) {
                           return "Case" + std::to_string(param.index);
                         });

}  // namespace
