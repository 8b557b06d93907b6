#include "platform/posix/cursor_report.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct ReadCase {
  const char* name;
  std::string bytes;  // as the terminal sent them, fed one at a time
  std::optional<CursorPosition> position;
  bool complete;
  std::string typed;  // what goes back as input, in order
};

TEST(AnswerReader, TellsTheAnswersFromTypedInput) {
  const std::string tooLong = "\x1b[?" + std::string(70, '1');
  const ReadCase cases[] = {
      {"both answers", "\x1b[25;80R\x1b[?62;22c", CursorPosition{25, 80}, true, ""},
      {"largest position", "\x1b[65535;12R\x1b[?c", CursorPosition{65535, 12}, true, ""},
      {"attributes only", "\x1b[?6c", std::nullopt, true, ""},
      {"a line typed before", "ech\x1b[3;1R\x1b[?1;2c", CursorPosition{3, 1}, true, "ech"},
      {"keys between the answers", "\x1b[3;1Rls\x1b[?1;2c", CursorPosition{3, 1}, true, "ls"},
      {"Escape key just before", "\x1b\x1b[3;1R\x1b[?6c", CursorPosition{3, 1}, true, "\x1b"},
      {"arrow and function keys", "\x1b[A\x1b[15~\x1b[3;1R\x1b[?6c", CursorPosition{3, 1}, true,
       "\x1b[A\x1b[15~"},
      {"row 0 is consumed but names nothing", "\x1b[0;7R\x1b[?6c", std::nullopt, true, ""},
      {"row past 65535", "\x1b[65536;1R\x1b[?6c", std::nullopt, true, ""},
      {"more than five digits", "\x1b[123456;1R\x1b[?6c", std::nullopt, true, ""},
      {"leading zeros past five digits", "\x1b[0000012;7R\x1b[?6c", std::nullopt, true, ""},
      {"not a report", "\x1b[12R", std::nullopt, false, "\x1b[12R"},
      {"unfinished", "\x1b[12;7", std::nullopt, false, "\x1b[12;7"},
      {"longer than any answer", tooLong, std::nullopt, false, tooLong},
      {"nothing", "", std::nullopt, false, ""},
  };
  for (const ReadCase& readCase : cases) {
    AnswerReader reader;
    std::string typed;
    for (const char byte : readCase.bytes) typed += reader.take(byte);
    typed += reader.rest();
    EXPECT_EQ(typed, readCase.typed) << readCase.name;
    EXPECT_EQ(reader.complete(), readCase.complete) << readCase.name;
    const std::optional<CursorPosition> position = reader.position();
    ASSERT_EQ(position.has_value(), readCase.position.has_value()) << readCase.name;
    if (!position) continue;
    EXPECT_EQ(position->row, readCase.position->row) << readCase.name;
    EXPECT_EQ(position->column, readCase.position->column) << readCase.name;
  }
}

}  // namespace
