#include "app/program_flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fake_system.h"
#include "quotes/quotation_collection.h"
#include "random/selection_draw.h"
#include "tests/support/expected_run.h"
#include "tests/support/fixed_clock.h"

namespace {

const std::string kRule(80, '\xCD');

// A time of day at which the draw picks the given entry.
TimeOfDay timeDrawing(std::int16_t selectionNumber) {
  for (std::uint8_t hour = 0; hour < 24; ++hour) {
    for (std::uint8_t minute = 0; minute < 60; ++minute) {
      for (std::uint8_t second = 0; second < 60; ++second) {
        for (std::uint8_t hundredths = 0; hundredths < 100; ++hundredths) {
          const TimeOfDay time{hour, minute, second, hundredths};
          FixedClock clock(time);
          if (drawSelectionNumber(clock, kQuotationCount) == selectionNumber) return time;
        }
      }
    }
  }
  ADD_FAILURE() << "no time of day draws " << selectionNumber;
  return {};
}

std::int16_t firstEntryWithLineCount(std::size_t count) {
  for (std::int16_t number = 1; number <= kQuotationCount; ++number) {
    if (lookUpEntry(number).lines.size() == count) return number;
  }
  ADD_FAILURE() << "no entry of " << count << " lines";
  return 1;
}

struct FlowRun {
  CallLog log;
  FakeSystem system{log};
  FakeConsole console{log};
  ProgramEnd end{};

  void at(TimeOfDay time) {
    FakeClock clock(log, time);
    end = runProgram(system, clock, console);
  }
};

TEST(ProgramFlow, RedirectedRunWritesTheHeaderAndTheEntryAsBytes) {
  for (const std::int16_t number :
       {std::int16_t{1}, kQuotationCount, firstEntryWithLineCount(1), firstEntryWithLineCount(6)}) {
    SCOPED_TRACE(number);
    FlowRun run;
    run.at(timeDrawing(number));
    EXPECT_EQ(run.system.outputBytes, redirectedRun(number));
    // One system write per byte.
    EXPECT_EQ(run.system.outputWriteCalls, static_cast<int>(run.system.outputBytes.size()));
    EXPECT_EQ(run.system.messageBytes, "");
    EXPECT_FALSE(run.console.finished);
    EXPECT_TRUE(run.end.hasStatus);
    EXPECT_EQ(run.end.status, 0);
  }
}

TEST(ProgramFlow, RunLengthFollowsTheEntry) {
  for (const std::size_t lines : {std::size_t{1}, std::size_t{6}}) {
    FlowRun run;
    run.at(timeDrawing(firstEntryWithLineCount(lines)));
    std::size_t lineEnds = 0;
    for (std::size_t at = 0; (at = run.system.outputBytes.find("\r\n", at)) != std::string::npos;
         at += 2) {
      ++lineEnds;
    }
    EXPECT_EQ(lineEnds, 4 + lines);
  }
}

TEST(ProgramFlow, ScreenRunDrawsTheSameLinesAndWritesNoBytes) {
  FlowRun run;
  run.system.console = true;
  run.at(timeDrawing(166));

  std::vector<std::string> expected{"", "Quipfolio (3)", kRule, ""};
  for (const std::string_view line : lookUpEntry(166).lines) expected.emplace_back(line);
  expected.emplace_back();  // the print position after the last line end
  EXPECT_EQ(run.console.lines, expected);
  EXPECT_EQ(run.system.outputBytes, "");
  EXPECT_TRUE(run.console.finished);
  EXPECT_EQ(run.end.status, 0);
}

TEST(ProgramFlow, StartUpDrawAndEndHappenInOrder) {
  for (const bool console : {false, true}) {
    FlowRun run;
    run.system.console = console;
    run.system.environment = {"PATH=/bin"};
    run.at(TimeOfDay{12, 34, 56, 78});

    std::vector<std::string> expected{
        "systemVersion",      "environmentEntry",        "environmentEntry",
        "takeOverInterrupts", "standardOutputIsConsole", "switchOffBreakChecking",
        "readTimeOfDay"};
    if (console) {
      // Every line is text then a line end; an empty line is only the line end.
      expected.insert(expected.end(),
                      {"endLine", "printText", "endLine", "printText", "endLine", "endLine"});
      for (std::size_t i = 0; i < lookUpEntry(166).lines.size(); ++i) {
        expected.insert(expected.end(), {"printText", "endLine"});
      }
      expected.push_back("finishRun");
    } else {
      expected.push_back("writeOutputByte");
    }
    expected.insert(expected.end(), {"restoreBreakChecking", "restoreInterrupts"});
    EXPECT_EQ(run.log.calls, expected) << "console " << console;
  }
}

TEST(ProgramFlow, FloatingPointEntryIsEchoedBeforeEverythingElse) {
  struct Case {
    std::vector<std::string> environment;
    std::string echoed;
  };
  const std::vector<Case> cases = {
      {{"NO87=   word"}, "word\r\n"},
      {{"PATH=/bin", "NO87=two words "}, "two words \r\n"},
      {{"NO87="}, ""},
      {{"NO87=   "}, ""},
      {{"no87=word"}, ""},
      {{"NO87X=word"}, ""},
      {{"XNO87=word"}, ""},
      {{"NO87"}, ""},
  };
  for (const bool console : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.environment.back());
      FlowRun run;
      run.system.console = console;
      run.system.environment = c.environment;
      run.at(timeDrawing(1));
      // The echo goes to standard output as bytes even when the run draws on the screen.
      EXPECT_EQ(run.system.outputBytes, c.echoed + (console ? "" : redirectedRun(1)));
      EXPECT_EQ(run.end.status, 0);
    }
  }
}

TEST(ProgramFlow, VersionFailures) {
  struct Case {
    SystemVersion version;
    bool hasStatus;
    std::uint8_t status;
    std::string message;
  };
  const std::string kMessage = "\r\nrun-time error R6004\r\n- DOS 2.10 or later required";
  const std::vector<Case> cases = {
      {{1, 25}, false, 0, ""},
      {{2, 0}, true, 255, kMessage},
      {{2, 9}, true, 255, kMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version.major) + "." + std::to_string(c.version.minor));
    FlowRun run;
    run.system.version = c.version;
    run.system.environment = {"NO87=word"};
    run.at(TimeOfDay{12, 34, 56, 78});
    EXPECT_EQ(run.end.hasStatus, c.hasStatus);
    if (c.hasStatus) {
      EXPECT_EQ(run.end.status, c.status);
    }
    EXPECT_EQ(run.system.messageBytes, c.message);
    EXPECT_EQ(run.system.outputBytes, "");
    // Nothing else is asked of the system: no handler is installed, the clock is not read.
    const std::vector<std::string> expectedCalls =
        c.message.empty() ? std::vector<std::string>{"systemVersion"}
                          : std::vector<std::string>{"systemVersion", "writeMessageCharacter"};
    EXPECT_EQ(run.log.calls, expectedCalls);
  }
}

TEST(ProgramFlow, LowestAcceptedVersionRuns) {
  FlowRun run;
  run.system.version = {2, 10};
  run.at(timeDrawing(1));
  EXPECT_EQ(run.system.outputBytes, redirectedRun(1));
  EXPECT_EQ(run.end.status, 0);
}

TEST(ProgramFlow, FailingWritesChangeNothing) {
  FlowRun run;
  run.system.writesFail = true;
  run.at(timeDrawing(214));
  EXPECT_EQ(run.system.outputWriteCalls, static_cast<int>(redirectedRun(214).size()));
  EXPECT_TRUE(run.end.hasStatus);
  EXPECT_EQ(run.end.status, 0);
  EXPECT_EQ(run.log.calls.back(), "restoreInterrupts");
}

}  // namespace
