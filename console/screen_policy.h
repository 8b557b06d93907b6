#pragma once

#include "console/display.h"

// What a screen makes of a display that has modes to choose from. A screen without a policy uses
// its display as it finds it: a terminal, a console window.
class ScreenPolicy {
 public:
  // At the first output, before anything is drawn: switches the display first if the policy
  // calls for it; returns the state to draw on.
  virtual DisplayState displayToDrawOn(const DisplayState& found) const = 0;

 protected:
  ~ScreenPolicy() = default;
};
