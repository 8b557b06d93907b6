#pragma once

#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "console/display.h"

// The text screen the run draws on: print position, wrapping, the window above the last row and
// the cursor, over any display.
class Screen final : public Console {
 public:
  explicit Screen(Display& display) : display_(display) {}

  void printText(std::string_view text) override;
  void endLine() override;
  void finishRun() override;

 private:
  Display& display_;
};
