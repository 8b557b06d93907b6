#pragma once

#include "console/display.h"

// What a screen makes of a display that has modes to choose from. A screen without a policy uses
// its display as it finds it, whatever its size: a terminal.
class ScreenPolicy {
 public:
  // Switches the display first if the policy calls for it; returns the state to draw on.
  virtual DisplayState displayToDrawOn(Display& display, const DisplayState& found) const = 0;

  // The cursor shape shown again after the last line.
  virtual CursorShape endCursorShape(const DisplayState& drawnOn) const = 0;

 protected:
  ~ScreenPolicy() = default;
};
