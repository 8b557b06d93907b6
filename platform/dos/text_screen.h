#pragma once

// The displayed text page as the BIOS data area describes it, so that storing characters makes
// no call at all. Read afresh each time: a mode switch changes all of it.

#include <cstdint>

#include "console/pc_screen_policy.h"
#include "platform/dos/bios_calls.h"

namespace dos {

struct TextScreen {
  std::uint16_t segment;    // of video memory
  std::uint16_t pageStart;  // offset of the displayed page in it
  std::uint16_t columns;
  std::uint16_t rows;
  std::uint8_t page;
};

inline TextScreen currentTextScreen() {
  const std::uint8_t mode = peekByte(kBiosDataSegment, kVideoModeOffset) & kModeNumberMask;
  const std::uint8_t rowsLessOne = peekByte(kBiosDataSegment, kRowsLessOneOffset);
  return TextScreen{
      mode == kMonochromeTextMode ? kMonochromeTextSegment : kColourTextSegment,
      peekWord(kBiosDataSegment, kPageStartOffset), peekWord(kBiosDataSegment, kColumnsOffset),
      // Before the EGA the BIOS keeps no row count.
      rowsLessOne == 0 ? kStandardTextRows : static_cast<std::uint16_t>(rowsLessOne + 1),
      peekByte(kBiosDataSegment, kActivePageOffset)};
}

}  // namespace dos
