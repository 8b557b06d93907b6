#pragma once

#include <cstdint>

#include "console/pc_display.h"
#include "console/screen_policy.h"

struct TextModeSize {
  std::uint16_t columns;
  std::uint16_t rows;
};

// The rows of every standard text mode, and of any PC text screen whose BIOS keeps no count.
inline constexpr std::uint16_t kStandardTextRows = 25;

// The size of each standard text mode that a display is switched to.
constexpr TextModeSize textModeSize(TextMode mode) {
  const std::uint16_t columns = mode == TextMode::kColour40x25 ? 40 : 80;
  return TextModeSize{columns, kStandardTextRows};
}

// The PC text screen. An ordinary text mode (80 or 40 columns; 25, 43 or 50 rows) is used as
// found; anything else is switched to 80x25, to 40x25 if it had 40 columns, or to monochrome
// 80x25 on a monochrome display. A cursor found hidden, or with its start line below its end
// line, comes back as one line: scan line 7, or 12 on a monochrome screen of 25 rows.
class PcScreenPolicy final : public ScreenPolicy {
 public:
  // Bound to the display the screen draws on, which it reads and may switch.
  explicit PcScreenPolicy(PcDisplay& display) : display_(display) {}

  DisplayState displayToDrawOn(const DisplayState& found) const override;

 private:
  PcDisplay& display_;
};
