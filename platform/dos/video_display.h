#pragma once

#include <cstdint>

#include "console/display.h"

// The PC text screen: INT 10h for the mode and the cursor, the BIOS data area for its size, and
// the characters stored straight into video memory.
class VideoDisplay final : public Display {
 public:
  DisplayState readState() override;
  void switchMode(TextMode mode) override;
  void storeCells(std::uint16_t row, std::uint16_t column, std::string_view characters,
                  std::uint8_t attribute) override;
  void scrollWindowUp(std::uint16_t lastRow, std::uint8_t attribute) override;
  void hideCursor() override;
  void showCursor(std::uint16_t row, std::uint16_t column, CursorShape shape) override;
  void flush() override {}
};
