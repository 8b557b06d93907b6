#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "console/display.h"
#include "platform/windows/console_cursor.h"

// The size of a screen buffer's visible window and the cursor's place in it, from 1; a cursor
// outside the window is taken at its nearest edge.
DisplayState consoleWindowState(const CONSOLE_SCREEN_BUFFER_INFO& buffer);

// A Windows console screen buffer as a display. Its text window is the visible window
// (srWindow), which may lie anywhere in a larger buffer; cells are written with their attribute
// through the console's own calls, never through its text output, so nothing is cleared and no
// mode or size is changed. The cursor's size is kept here: it comes back as found.
class ConsoleDisplay final : public Display {
 public:
  // The buffer as it was found at the first output.
  ConsoleDisplay(HANDLE output, const CONSOLE_SCREEN_BUFFER_INFO& found)
      : output_(output), window_(found.srWindow), found_(consoleWindowState(found)) {}

  DisplayState readState() override;
  void storeCells(std::uint16_t row, std::uint16_t column, std::string_view characters) override;
  void scrollWindowUp(std::uint16_t lastRow) override;
  void hideCursor() override;
  void showCursor(std::uint16_t row, std::uint16_t column) override;
  void flush() override {}

 private:
  COORD cellAt(std::uint16_t row, std::uint16_t column) const;

  HANDLE output_;
  SMALL_RECT window_;
  DisplayState found_;
  CONSOLE_CURSOR_INFO foundCursor_{kOneLineCursorSize, TRUE};
};
