#pragma once

// An in-memory PC text screen, started from a PROBE record, for the screen the core should
// leave behind: the same run drawn by the same screen model on a grid.

#include "console/display.h"
#include "tests/dos/dos_results.h"

class GridDisplay final : public Display {
 public:
  GridDisplay(const Probe& start, bool monochromeAdapter);

  DisplayState readState() override;
  void switchMode(TextMode mode) override;
  void storeCells(std::uint16_t row, std::uint16_t column, std::string_view characters,
                  std::uint8_t attribute) override;
  void scrollWindowUp(std::uint16_t lastRow, std::uint8_t attribute) override;
  void hideCursor() override;
  void showCursor(std::uint16_t row, std::uint16_t column, CursorShape shape) override;
  void flush() override {}

  const Probe& screen() const { return screen_; }

 private:
  Probe screen_;
  bool monochromeAdapter_;
};
