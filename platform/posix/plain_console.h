#pragma once

#include "console/console.h"
#include "platform/posix/character_set.h"
#include "platform/posix/output_buffer.h"

// A terminal drawn on without any control sequence: the characters and CR LF line ends, a line
// at a time.
class PlainConsole final : public Console {
 public:
  PlainConsole(int fd, CharacterSet characterSet) : output_(fd), characterSet_(characterSet) {}

  void printText(std::string_view text) override;
  void endLine() override;
  void finishRun() override {}

 private:
  OutputBuffer output_;
  CharacterSet characterSet_;
};
