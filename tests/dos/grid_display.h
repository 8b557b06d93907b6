#pragma once

// An in-memory PC text screen, started from a PROBE record, for the screen the core should
// leave behind: the same run drawn by the same screen model on a grid.

#include "console/pc_display.h"
#include "tests/dos/dos_results.h"

class GridDisplay final : public PcDisplay {
 public:
  GridDisplay(const Probe& start, bool monochromeAdapter);

  DisplayState readState() override;
  void storeCells(std::uint16_t row, std::uint16_t column, std::string_view characters) override;
  void scrollWindowUp(std::uint16_t lastRow) override;
  void hideCursor() override;
  void showCursor(std::uint16_t row, std::uint16_t column) override;
  void flush() override {}

  PcDisplayState readPcState() override;
  void switchMode(TextMode mode) override;
  void keepCursorShape(CursorShape shape) override { cursorShape_ = shape; }

  const Probe& screen() const { return screen_; }

 private:
  Probe screen_;
  bool monochromeAdapter_;
  CursorShape cursorShape_{};
};
