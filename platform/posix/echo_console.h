#pragma once

#include <optional>

#include "console/console.h"
#include "platform/posix/character_set.h"
#include "platform/posix/output_buffer.h"

// The NO87 echo on a terminal, shown like the rest of the run: each character as the terminal
// can show it in one cell, anything else as "?", then CR LF. The locale is read at the first
// character, not before.
class EchoConsole final : public Console {
 public:
  constexpr explicit EchoConsole(int fd) : output_(fd) {}

  void printText(std::string_view text) override;
  void endLine() override;
  void finishRun() override {}

 private:
  OutputBuffer output_;
  std::optional<CharacterSet> characterSet_;
};
