#pragma once

#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "console/display.h"

// The text screen the run draws on: print position, wrapping, the window above the last row and
// the cursor, over any display. The display is read at the first output, not before, so that
// anything written ahead of the run is already on the screen it finds.
class Screen final : public Console {
 public:
  explicit Screen(Display& display) : display_(display) {}

  void printText(std::string_view text) override;
  void endLine() override;
  void finishRun() override;

 private:
  // Reads the display, switches it if it is no ordinary text mode, hides the cursor.
  void start();
  void moveToNextRow();
  CursorShape endCursorShape() const;

  Display& display_;
  bool started_ = false;
  bool usable_ = false;
  bool monochrome_ = false;
  std::uint16_t columns_ = 0;
  std::uint16_t rows_ = 0;
  std::uint16_t windowBottom_ = 0;
  std::uint16_t row_ = 0;
  std::uint16_t column_ = 0;  // may stand one past columns_: the row is full
  CursorShape startShape_{};
};
