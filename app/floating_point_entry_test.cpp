/*
 * Runs echoFloatingPointEntry on made-up environments and compares the lines that reach a
 * recording console. A table of cases covers which entry counts and which bytes of its value are
 * kept. A separate test counts the environment bytes read, so a scan that read whole entries would
 * fail even with the right output.
 */
#include "app/floating_point_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fake_system.h"

namespace {

struct EchoCase {
  const char* name;
  std::vector<std::string> environment;
  std::vector<std::string> echoed;  // the lines written
};

// GoogleTest finds this by argument-dependent lookup, so a failing case shows its name instead of
// its raw environment.
void PrintTo(const EchoCase& echoCase, std::ostream* out) {
  *out << echoCase.name;
}

class FloatingPointEntry : public testing::TestWithParam<EchoCase> {};

TEST_P(FloatingPointEntry, EchoesTheValueLessItsLeadingSpacesOnALineOfItsOwn) {
  const EchoCase& echoCase = GetParam();
  CallLog log;
  FakeSystem system(log);
  system.environment = echoCase.environment;
  FakeConsole output(log);
  echoFloatingPointEntry(system, output);

  std::vector<std::string> lines = echoCase.echoed;
  // The console starts with one empty line and opens another at each line end: echoing "word"
  // leaves {"word", ""}, and no echo leaves {""}.
  lines.emplace_back();  // after the last line end
  EXPECT_EQ(output.lines, lines);
}

// The 70,000 bytes of LongValue are more than a 16-bit length can count (65,535).
INSTANTIATE_TEST_SUITE_P(
    Cases, FloatingPointEntry,
    testing::Values(
        EchoCase{"LeadingSpaces", {"NO87=   word"}, {"word"}},
        EchoCase{"AfterOthers", {"PATH=/bin", "NO87=two words "}, {"two words "}},
        EchoCase{"FirstOneCounts", {"NO87=first", "NO87=second"}, {"first"}},
        EchoCase{"Empty", {"NO87="}, {}}, EchoCase{"SpacesOnly", {"NO87=   "}, {}},
        EchoCase{"LowerCase", {"no87=word"}, {}}, EchoCase{"LongerName", {"NO87X=word"}, {}},
        EchoCase{"LaterInTheName", {"XNO87=word"}, {}}, EchoCase{"NoEqualsSign", {"NO87"}, {}},
        EchoCase{"NoEnvironment", {}, {}},
        EchoCase{"EmptyEntriesBefore", {"", "A=1", "", "NO87=abc"}, {"abc"}},
        EchoCase{"EmptyEntryAfter", {"NO87=abc", ""}, {"abc"}},
        EchoCase{"BytesKeptAsTheyAre", {"NO87=\x1b]0;t\a\r\n\xCD\x7F"}, {"\x1b]0;t\a\r\n\xCD\x7F"}},
        EchoCase{"LongValue", {"NO87=" + std::string(70'000, 'v')}, {std::string(70'000, 'v')}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(FloatingPointEntryScan, ReadsOtherEntriesOnlyAsFarAsTheirFirstDifferentByte) {
  FakeSystem system;
  // Each is 1005 bytes long, so reading them whole would cost 100,500 bytes rather than 100.
  const std::string longEntry = "PATH=" + std::string(1000, 'p');
  system.environment.assign(100, longEntry);
  system.environment.emplace_back("NO87=end");
  CallLog log;
  FakeConsole output(log);
  echoFloatingPointEntry(system, output);
  EXPECT_EQ(output.lines.front(), "end");
  // One byte of each other entry, then the NO87 entry whole and its end.
  EXPECT_EQ(system.environmentBytesRead, 100 + 8 + 1);
}

}  // namespace
