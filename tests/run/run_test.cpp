// The built program run for real, with its clock frozen by libfaketime.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "quotes/quotation_collection.h"
#include "random/selection_draw.h"
#include "tests/support/child_process.h"
#include "tests/support/expected_run.h"
#include "tests/support/file_bytes.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/required_tool.h"
#include "tests/support/system_call.h"
#include "tests/support/worked_draws.h"

namespace {

// The build passes the path in as a macro, which has to be a string literal.
const std::string kProgram = QUIPFOLIO_PATH;

// Output stays at kCapture unless the test sets another one. Further variables are appended to
// environment; assigning it anew would drop the frozen clock.
ChildOptions frozenAt(const std::string& timeOfDay) {
  ChildOptions options;
  options.environment = frozenClockEnvironment(timeOfDay);
  return options;
}

class RunTest : public testing::Test {
 protected:
  // Runs before each test of the fixture, so the file size test, which keeps the real clock, asks
  // for the library too.
  void SetUp() override { REQUIRE_TOOL(fakeTimeLibrary(), "libfaketime (package faketime)"); }

  // The process id keeps parallel runs apart and the test name keeps tests apart. Within one test
  // the same name gives the same path again, so loops remove the file in each round.
  std::string scratchFile(const std::string& name) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return (std::filesystem::temp_directory_path() /
            ("quipfolio-" + std::to_string(getpid()) + "-" + test->name() + "-" + name))
        .string();
  }
};

TEST_F(RunTest, RedirectedToAFileWritesExactlyTheHeaderAndTheDrawnEntry) {
  for (const WorkedDraw& draw : kWorkedDraws) {
    SCOPED_TRACE(timeOfDayText(draw.time));
    FixedClock clock(draw.time);
    // Checks the table against the draw made in this process first, so that a wrong table entry
    // stops the test here instead of looking like an error of the program.
    ASSERT_EQ(drawSelectionNumber(clock, kQuotationCount), draw.selectionNumber);

    ChildOptions options = frozenAt(timeOfDayText(draw.time));
    options.output = ChildOptions::Output::kFile;
    options.outputFile = scratchFile("out");
    const ChildResult result = runChild(kProgram, options);

    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.standardError, "");
    // With kFile nothing comes back in standardOutput, so the bytes are read from the file itself.
    std::FILE* file = std::fopen(options.outputFile.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::string written;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
      written.append(buffer, n);
    }
    std::fclose(file);
    std::filesystem::remove(options.outputFile);
    EXPECT_EQ(written, redirectedRun(draw.selectionNumber));
  }
}

TEST_F(RunTest, ArgumentsChangeNothing) {
  // 166 is the selection number for 12:34:56.78, the time the runs below are frozen at.
  const std::string expected = redirectedRun(166);
  for (const auto& arguments :
       {std::vector<std::string>{"--help"}, std::vector<std::string>{"-v", "x y", ""}}) {
    ChildOptions options = frozenAt("12:34:56.78");
    options.arguments = arguments;
    const ChildResult result = runChild(kProgram, options);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.standardOutput, expected);
    EXPECT_EQ(result.standardError, "");
  }
}

TEST_F(RunTest, FloatingPointEntryIsEchoedFirstWhenItHasAValue) {
  struct Case {
    const char* entry;
    const char* echoed;
  };
  // Spaces after the equals sign are dropped, so "NO87=   word" echoes "word" and CR LF, while an
  // empty or blank value gives no echo at all, not even a line end. The name has to match in full
  // and in case: no87 and NO87X count as other variables.
  for (const Case c : {Case{"NO87=   word", "word\r\n"}, Case{"NO87=", ""}, Case{"NO87=   ", ""},
                       Case{"no87=word", ""}, Case{"NO87X=word", ""}}) {
    SCOPED_TRACE(c.entry);
    ChildOptions options = frozenAt("00:00:00.01");
    options.environment.push_back(c.entry);
    const ChildResult result = runChild(kProgram, options);
    EXPECT_EQ(result.exitStatus, 0);
    // 36 is the selection number for 00:00:00.01. The echo comes ahead of the whole normal output
    // and replaces none of it.
    EXPECT_EQ(result.standardOutput, c.echoed + redirectedRun(36));
  }
}

TEST_F(RunTest, UnwritableOutputStillEndsWithStatusZeroAndNothingOnStandardError) {
  // Two ways for a write to fail: on the closed descriptor with EBADF, on /dev/full with ENOSPC.
  for (const auto output : {ChildOptions::Output::kClosed, ChildOptions::Output::kDevFull}) {
    ChildOptions options = frozenAt("12:34:56.78");
    options.output = output;
    const ChildResult result = runChild(kProgram, options);
    ASSERT_TRUE(result.exited) << "ended by signal " << result.signalNumber;
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.standardError, "");
  }
}

TEST_F(RunTest, AReaderThatGoesAwayDoesNotEndTheRun) {
  // A full pipe holds the child in its first writes; the reader then takes one byte and leaves.
  RunningChild child = startChildWithPipe(kProgram, frozenAt("12:34:56.78"), 4000);
  char first = 0;
  // The byte is one of the filler's, so this read returns at once, whatever the child has done so
  // far.
  ASSERT_EQ(read(child.outputReadEnd, &first, 1), 1);
  // With no reader left, a write raises SIGPIPE, which execChild has set back to its default of
  // ending the process. A run that did not deal with it would show up below as ended by a signal.
  close(child.outputReadEnd);
  const ChildResult result = waitForChild(child);
  ASSERT_TRUE(result.exited) << "ended by signal " << result.signalNumber;
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.standardError, "");
}

// Ctrl-C and Ctrl-\ (three of each) for a run held in a write: it goes on, and ends whole with
// status 0 once the pipe is read.
void expectInterruptsChangeNothing(RunningChild& child, const std::string& expectedOutput) {
  // Standard signals do not queue: one sent while the same signal is still pending merges with it,
  // so the child may see fewer than three of each.
  for (int i = 0; i < 3; ++i) {
    kill(child.pid, SIGINT);
    kill(child.pid, SIGQUIT);
  }
  usleep(50'000);
  int status = 0;
  // WNOHANG gives 0 while the child is still running. The 50 ms before it leave the signals time
  // to take effect, as a check made at once could pass too early.
  EXPECT_EQ(waitpid(child.pid, &status, WNOHANG), 0) << "the signals ended the run";

  // Reading has to come before waiting: the child is stuck in a write and can exit only once the
  // pipe is drained.
  const std::string output = readAll(child.outputReadEnd);
  close(child.outputReadEnd);
  const ChildResult result = waitForChild(child);
  ASSERT_TRUE(result.exited) << "ended by signal " << result.signalNumber;
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(output, expectedOutput);
}

TEST_F(RunTest, CtrlCAndCtrlBackslashDuringTheRunChangeNothing) {
  // Of the pipe's 4096 bytes 96 stay free, so the run can begin its output but blocks before it is
  // through.
  constexpr std::size_t kPrefill = 4000;
  RunningChild child = startChildWithPipe(kProgram, frozenAt("12:34:56.78"), kPrefill);
  // Wait until the child is stuck in the middle of its output, then interrupt it.
  ASSERT_TRUE(waitUntilBlockedWritingOutput(child.pid));
  expectInterruptsChangeNothing(child, std::string(kPrefill, '#') + redirectedRun(166));
}

// An echo longer than the pipe holds, so that the run is still in it when the pipe is full.
const std::string kLongValue = [] {
  std::string value;
  // The running number makes each word different, so that a piece lost or written twice shows in
  // the comparison. The value ends in a space, which the echo has to keep.
  for (int i = 0; value.size() < 20'000; ++i) value += "word" + std::to_string(i) + " ";
  return value;
}();

ChildOptions withLongEcho() {
  ChildOptions options = frozenAt("12:34:56.78");
  options.environment.push_back("NO87=" + kLongValue);
  return options;
}

TEST_F(RunTest, AFullNonBlockingPipeGetsTheWholeRunOnceDrained) {
  constexpr std::size_t kPrefill = 4096;  // the whole pipe
  for (const bool echo : {false, true}) {
    SCOPED_TRACE(echo ? "with a long NO87 echo" : "without NO87");
    ChildOptions options = echo ? withLongEcho() : frozenAt("12:34:56.78");
    options.nonBlockingOutput = true;
    RunningChild child = startChildWithPipe(kProgram, options, kPrefill);
    // Every write would fail with EAGAIN now; the program waits for the reader instead.
    EXPECT_TRUE(waitUntilPollingOutput(child.pid)) << "the program did not wait for the pipe";

    // Draining starts only after the wait for the child to poll, since a pipe emptied earlier
    // would never make it wait.
    const std::string output = readAll(child.outputReadEnd);
    close(child.outputReadEnd);
    const ChildResult result = waitForChild(child);
    ASSERT_TRUE(result.exited) << "ended by signal " << result.signalNumber;
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(output,
              std::string(kPrefill, '#') + (echo ? kLongValue + "\r\n" : "") + redirectedRun(166));
  }
}

TEST_F(RunTest, AFileSizeLimitCutsTheOutputNotTheRun) {
  // The echo alone is over 20,000 bytes, so a limit of one block keeps just the first 512 bytes of
  // kLongValue.
  const std::string full = kLongValue + "\r\n" + redirectedRun(166);
  // The shell's ulimit -f counts in blocks of 512 bytes.
  for (const auto& [blocks, kept] :
       {std::pair{"0", std::size_t{0}}, std::pair{"1", std::size_t{512}}}) {
    SCOPED_TRACE(std::string("ulimit -f ") + blocks);
    // No faked clock here: libfaketime writes a semaphore file as it starts, which the limit
    // would stop, and what the limit keeps lies wholly within the echo anyway.
    ChildOptions options;
    options.environment = {"NO87=" + kLongValue};
    const std::string file = scratchFile("out");
    // After -c and its command, sh takes the next arguments as $0 and $1, here the program and the
    // file, so neither path needs quoting inside the command. The exec replaces the shell, so the
    // exit status or signal collected is the program's own. The limit is set first and is
    // inherited across exec.
    options.arguments = {"-c", std::string("ulimit -f ") + blocks + " && exec \"$0\" > \"$1\"",
                         kProgram, file};
    const ChildResult result = runChild("/bin/sh", options);
    // A write past the limit raises SIGXFSZ, whose default action ends the process; if the signal
    // is ignored or handled, the write fails with EFBIG.
    ASSERT_TRUE(result.exited) << "ended by signal " << result.signalNumber;
    EXPECT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_EQ(result.standardError, "");
    const std::optional<std::string> written = readFileBytes(file);
    std::filesystem::remove(file);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, full.substr(0, kept));
  }
}

// A run held in the first write of its NO87 echo by a pipe that is full from the start.
RunningChild startHeldInTheEcho() {
  constexpr std::size_t kPrefill = 4096;
  RunningChild child = startChildWithPipe(kProgram, withLongEcho(), kPrefill);
  // EXPECT_TRUE and not ASSERT_TRUE, because GoogleTest's ASSERT macros return without a value and
  // so work only in void functions.
  EXPECT_TRUE(waitUntilBlockedWritingOutput(child.pid));
  return child;
}

TEST_F(RunTest, AReaderThatGoesAwayDuringTheEchoDoesNotEndTheRun) {
  RunningChild child = startHeldInTheEcho();
  // Closing the only read end wakes the blocked write, which then meets the broken pipe in
  // mid-echo.
  close(child.outputReadEnd);
  const ChildResult result = waitForChild(child);
  ASSERT_TRUE(result.exited) << "ended by signal " << result.signalNumber;
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.standardError, "");
}

TEST_F(RunTest, CtrlCAndCtrlBackslashDuringTheEchoChangeNothing) {
  RunningChild child = startHeldInTheEcho();
  // The 4096 filler bytes have to match kPrefill in startHeldInTheEcho.
  expectInterruptsChangeNothing(child,
                                std::string(4096, '#') + kLongValue + "\r\n" + redirectedRun(166));
}

TEST_F(RunTest, No87IsFoundAnywhereInTheEnvironmentAndEchoedAsRawBytes) {
  struct Case {
    const char* name;
    std::vector<std::string> before;  // entries ahead of NO87
    std::string value;
  };
  std::vector<std::string> many;
  for (int i = 0; i < 100'000; ++i) {
    // The longest entry, "V99999=1", takes 9 bytes with its terminator.
    char entry[16];
    std::snprintf(entry, sizeof entry, "V%d=1", i);
    many.emplace_back(entry);
  }
  const std::vector<Case> cases = {
      {"after an empty string", {"", "A=1", ""}, "abc"},
      {"after 100,000 variables", many, "last"},
      {"control and high bytes, unchanged", {}, "\x1b]0;title\a\x1b[2J\r\t\xCD\xC3\xA9\x7F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChildOptions options = frozenAt("00:00:00.01");
    // The clock's variables come first, then the entries of the case, and NO87 last, so the
    // program has to search past all of them, empty strings included.
    options.environment.insert(options.environment.end(), c.before.begin(), c.before.end());
    options.environment.push_back("NO87=" + c.value);
    const ChildResult result = runChild(kProgram, options);
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.exitStatus, 0);
    // In a pipe the value arrives byte for byte, escape sequences too; only on a terminal are such
    // characters shown as question marks.
    EXPECT_EQ(result.standardOutput, c.value + "\r\n" + redirectedRun(36));
  }
}

}  // namespace
