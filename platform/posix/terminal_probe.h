#pragma once

#include <cstdint>
#include <optional>

#include "platform/posix/cursor_report.h"

struct TerminalSize {
  std::uint16_t columns;
  std::uint16_t rows;
};

// Whether TERM names a terminal that takes ANSI control sequences: not unset or empty, and none
// of the few that take none (dumb, vt52, cons25, emacs).
bool terminalTakesControlSequences();

// The size of the terminal on fd, if it reports one.
std::optional<TerminalSize> terminalSize(int fd);

// Asks the terminal where its cursor stands (ESC [ 6 n), then for its attributes (ESC [ c),
// which every terminal answers, and in order: the wait ends at that second answer, or after
// about 5 s. It asks only the controlling terminal, only when that is the same device as
// outputFd, only when the program is in the foreground, and only when no whole line of input is
// already waiting for the shell. While it waits, echo is off and the answers are consumed;
// whatever else is read goes back as typed input. The settings are then restored exactly.
std::optional<CursorPosition> queryCursorPosition(int outputFd);
