#include "platform/posix/cursor_report.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct ReportCase {
  std::string bytes;
  std::optional<CursorPosition> expected;
};

TEST(CursorReport, FindsTheRowAndColumnInTheAnswer) {
  const ReportCase cases[] = {
      {"\x1b[1;1R", CursorPosition{1, 1}},
      {"\x1b[25;80R", CursorPosition{25, 80}},
      {"\x1b[65535;12R", CursorPosition{65535, 12}},
      {"x\x1b\x1b[12;7R", CursorPosition{12, 7}},  // after stray bytes
      {"\x1b[12;7", std::nullopt},                 // not complete yet
      {"\x1b[12R", std::nullopt},
      {"\x1b[;7R", std::nullopt},
      {"\x1b[0;7R", std::nullopt},
      {"\x1b[65536;1R", std::nullopt},
      {"\x1b[123456;1R", std::nullopt},
      {"[12;7R", std::nullopt},
      {"", std::nullopt},
  };
  for (const ReportCase& reportCase : cases) {
    const std::optional<CursorPosition> position = parseCursorPositionReport(reportCase.bytes);
    ASSERT_EQ(position.has_value(), reportCase.expected.has_value()) << reportCase.bytes.substr(1);
    if (!position) continue;
    EXPECT_EQ(position->row, reportCase.expected->row);
    EXPECT_EQ(position->column, reportCase.expected->column);
  }
}

}  // namespace
