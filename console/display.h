#pragma once

#include <cstdint>
#include <string_view>

// The screen's normal colours, as a PC text attribute: light grey on black.
inline constexpr std::uint8_t kNormalAttribute = 0x07;

// What the display shows when the run finds it.
struct DisplayState {
  std::uint16_t columns;
  std::uint16_t rows;
  std::uint16_t cursorRow;     // from 1
  std::uint16_t cursorColumn;  // from 1
};

// What the screen model asks of every real display: video memory on a PC, escape sequences on a
// terminal, a console buffer elsewhere. Rows and columns count from 1.
class Display {
 public:
  virtual DisplayState readState() = 0;

  // Code page 437 characters into consecutive cells of one row, in the screen's normal colours.
  virtual void storeCells(std::uint16_t row, std::uint16_t column, std::string_view characters) = 0;

  // Rows 1 to lastRow up by one; the new lastRow is blank in the normal colours.
  virtual void scrollWindowUp(std::uint16_t lastRow) = 0;

  virtual void hideCursor() = 0;

  // Shows the cursor again at that place, as the display had it when found: its shape or size is
  // the display's own business.
  virtual void showCursor(std::uint16_t row, std::uint16_t column) = 0;

  // A line of output is complete: a display that collects what it draws sends it now.
  virtual void flush() = 0;

 protected:
  ~Display() = default;
};
