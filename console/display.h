#pragma once

#include <cstdint>
#include <string_view>

inline constexpr std::uint8_t kNormalAttribute = 0x07;  // light grey on black

struct CursorShape {
  std::uint8_t startLine;  // scan lines
  std::uint8_t endLine;
  bool visible;
};

// What the display shows when the run finds it.
struct DisplayState {
  std::uint16_t columns;
  std::uint16_t rows;
  bool textMode;               // false: a graphics mode
  bool monochrome;             // a monochrome adapter
  std::uint16_t cursorRow;     // from 1
  std::uint16_t cursorColumn;  // from 1
  CursorShape cursorShape;
};

enum class TextMode : std::uint8_t { kColour80x25, kColour40x25, kMonochrome80x25 };

// The few things the screen model asks of a real display: video memory on a PC, escape
// sequences on a terminal. Rows and columns count from 1.
class Display {
 public:
  virtual DisplayState readState() = 0;

  // Switches to a standard text mode, which clears the screen.
  virtual void switchMode(TextMode mode) = 0;

  // Stores characters in consecutive cells of one row, all with the same attribute.
  virtual void storeCells(std::uint16_t row, std::uint16_t column, std::string_view characters,
                          std::uint8_t attribute) = 0;

  // Scrolls rows 1 to lastRow up by one; the new lastRow is blank in the given attribute.
  virtual void scrollWindowUp(std::uint16_t lastRow, std::uint8_t attribute) = 0;

  virtual void hideCursor() = 0;
  virtual void showCursor(std::uint16_t row, std::uint16_t column, CursorShape shape) = 0;

  // A line of output is complete: a back end that collects what it draws sends it now.
  virtual void flush() = 0;

 protected:
  ~Display() = default;
};
