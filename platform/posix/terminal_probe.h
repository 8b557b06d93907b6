#pragma once

#include <cstdint>
#include <optional>

#include "platform/posix/cursor_report.h"

struct TerminalSize {
  std::uint16_t columns;
  std::uint16_t rows;
};

// Whether TERM names a terminal that takes control sequences: not unset, empty or "dumb".
bool terminalTakesControlSequences();

// The size of the terminal on fd, if it reports one.
std::optional<TerminalSize> terminalSize(int fd);

// Asks the terminal where its cursor stands (ESC [ 6 n) and waits about 100 ms for the answer.
// It asks only the controlling terminal, only when that is the same device as outputFd, only
// when the program is in the foreground, and only when no input is already waiting, which the
// answer would otherwise get mixed with. The terminal's settings are restored exactly.
std::optional<CursorPosition> queryCursorPosition(int outputFd);
