// The built program run for real, with its clock frozen by libfaketime.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "quotes/quotation_collection.h"
#include "random/selection_draw.h"
#include "tests/support/child_process.h"
#include "tests/support/expected_run.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/required_tool.h"
#include "tests/support/worked_draws.h"

namespace {

const std::string kProgram = QUIPFOLIO_PATH;

ChildOptions frozenAt(const std::string& timeOfDay) {
  ChildOptions options;
  options.environment = frozenClockEnvironment(timeOfDay);
  return options;
}

class RunTest : public testing::Test {
 protected:
  void SetUp() override { REQUIRE_TOOL(fakeTimeLibrary(), "libfaketime (package faketime)"); }

  std::string scratchFile(const std::string& name) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return (std::filesystem::temp_directory_path() /
            ("quipfolio-" + std::to_string(getpid()) + "-" + test->name() + "-" + name))
        .string();
  }
};

// True once the process sits in a write(1, ...) that cannot finish: the middle of its output.
bool waitUntilBlockedWritingOutput(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/syscall";
  for (int attempt = 0; attempt < 1000; ++attempt) {
    if (std::FILE* file = std::fopen(path.c_str(), "r")) {
      char buffer[64] = {};
      const bool read = std::fgets(buffer, sizeof buffer, file) != nullptr;
      std::fclose(file);
      if (read && std::string(buffer).starts_with("1 0x1 ")) return true;
    }
    usleep(5'000);
  }
  return false;
}

TEST_F(RunTest, RedirectedToAFileWritesExactlyTheHeaderAndTheDrawnEntry) {
  for (const WorkedDraw& draw : kWorkedDraws) {
    SCOPED_TRACE(timeOfDayText(draw.time));
    FixedClock clock(draw.time);
    ASSERT_EQ(drawSelectionNumber(clock, kQuotationCount), draw.selectionNumber);

    ChildOptions options = frozenAt(timeOfDayText(draw.time));
    options.output = ChildOptions::Output::kFile;
    options.outputFile = scratchFile("out");
    const ChildResult result = runChild(kProgram, options);

    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.standardError, "");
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
  for (const Case c : {Case{"NO87=   word", "word\r\n"}, Case{"NO87=", ""}, Case{"NO87=   ", ""},
                       Case{"no87=word", ""}, Case{"NO87X=word", ""}}) {
    SCOPED_TRACE(c.entry);
    ChildOptions options = frozenAt("00:00:00.01");
    options.environment.push_back(c.entry);
    const ChildResult result = runChild(kProgram, options);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.standardOutput, c.echoed + redirectedRun(36));
  }
}

TEST_F(RunTest, UnwritableOutputStillEndsWithStatusZeroAndNothingOnStandardError) {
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
  ASSERT_EQ(read(child.outputReadEnd, &first, 1), 1);
  close(child.outputReadEnd);
  const ChildResult result = waitForChild(child);
  ASSERT_TRUE(result.exited) << "ended by signal " << result.signalNumber;
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.standardError, "");
}

TEST_F(RunTest, CtrlCAndCtrlBackslashDuringTheRunChangeNothing) {
  constexpr std::size_t kPrefill = 4000;
  RunningChild child = startChildWithPipe(kProgram, frozenAt("12:34:56.78"), kPrefill);
  // Wait until the child is stuck in the middle of its output, then interrupt it.
  ASSERT_TRUE(waitUntilBlockedWritingOutput(child.pid));
  for (int i = 0; i < 3; ++i) {
    kill(child.pid, SIGINT);
    kill(child.pid, SIGQUIT);
  }
  usleep(50'000);
  int status = 0;
  EXPECT_EQ(waitpid(child.pid, &status, WNOHANG), 0) << "the signals ended the run";

  const std::string output = readAll(child.outputReadEnd);
  close(child.outputReadEnd);
  const ChildResult result = waitForChild(child);
  ASSERT_TRUE(result.exited) << "ended by signal " << result.signalNumber;
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(output, std::string(kPrefill, '#') + redirectedRun(166));
}

}  // namespace
