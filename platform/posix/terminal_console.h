#pragma once

#include <unistd.h>

#include <optional>

#include "console/console.h"
#include "console/screen.h"
#include "platform/posix/plain_console.h"
#include "platform/posix/terminal_display.h"

// Standard output as a terminal: the screen model over control sequences where the terminal
// allows it, plain characters where it does not. Nothing is asked of the terminal, not even the
// locale, before the first output.
class TerminalConsole final : public Console {
 public:
  void printText(std::string_view text) override;
  void endLine() override;
  void finishRun() override;

  // The terminal written on plainly, as the NO87 echo before the run is.
  PlainConsole& plain() { return plain_; }

 private:
  Console& chosen();

  PlainConsole plain_{STDOUT_FILENO};
  std::optional<TerminalDisplay> display_;
  std::optional<Screen> screen_;
  Console* chosen_ = nullptr;
};
