#pragma once

#include <cstdint>

#include "console/display.h"

struct CursorShape {
  std::uint8_t startLine;  // scan lines
  std::uint8_t endLine;
  bool visible;
};

// What only a PC text screen has, as the run finds it.
struct PcDisplayState {
  bool textMode;    // false: a graphics mode
  bool monochrome;  // a monochrome adapter
  CursorShape cursorShape;
};

enum class TextMode : std::uint8_t { kColour80x25, kColour40x25, kMonochrome80x25 };

// A display with the PC's text modes and scan-line cursor. Its cells take the attribute
// kNormalAttribute.
class PcDisplay : public Display {
 public:
  // Read along with readState, before any switch.
  virtual PcDisplayState readPcState() = 0;

  // Switches to a standard text mode, which clears the screen.
  virtual void switchMode(TextMode mode) = 0;

  // The shape showCursor gives the cursor from now on; until this is called, the shape found.
  virtual void keepCursorShape(CursorShape shape) = 0;

 protected:
  ~PcDisplay() = default;
};
