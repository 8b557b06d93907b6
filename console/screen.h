#pragma once

#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "console/display.h"
#include "console/screen_policy.h"

// The fewest rows drawn on: a window above the last row of at least two rows, since a window of
// one cannot scroll on its own everywhere (terminals ignore a scroll region of one row). Every PC
// text mode has more. A console on a smaller display writes the run plainly instead.
inline constexpr std::uint16_t kFewestRowsDrawnOn = 3;

constexpr bool hasRoomForWindow(std::uint16_t columns, std::uint16_t rows) {
  return columns >= 1 && rows >= kFewestRowsDrawnOn;
}

// The text screen the run draws on: print position, wrapping, the window above the last row and
// the cursor, over any display. The display is read at the first output, not before, so that
// anything written ahead of the run is already on the screen it finds.
class Screen final : public Console {
 public:
  // A display used as it is found, in any size drawn on: a terminal, a console window.
  explicit Screen(Display& display) : display_(display) {}
  // A display whose modes follow the policy: the PC text screen.
  Screen(Display& display, const ScreenPolicy& policy) : display_(display), policy_(&policy) {}

  void printText(std::string_view text) override;
  void endLine() override;
  void finishRun() override;

 private:
  // Reads the display, lets the policy switch it, hides the cursor.
  void start();
  void moveToNextRow();

  Display& display_;
  const ScreenPolicy* policy_ = nullptr;
  bool started_ = false;
  bool usable_ = false;
  DisplayState drawnOn_{};
  std::uint16_t windowBottom_ = 0;
  std::uint16_t row_ = 0;
  std::uint16_t column_ = 0;  // may stand one past the last column: the row is full
};
