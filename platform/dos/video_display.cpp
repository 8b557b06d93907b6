#include "platform/dos/video_display.h"

#include "platform/dos/bios_calls.h"

namespace {

constexpr std::uint16_t kBiosDataSegment = 0x0040;
constexpr std::uint16_t kVideoModeOffset = 0x49;
constexpr std::uint16_t kColumnsOffset = 0x4A;
constexpr std::uint16_t kPageStartOffset = 0x4E;
constexpr std::uint16_t kActivePageOffset = 0x62;
constexpr std::uint16_t kRowsLessOneOffset = 0x84;  // EGA and later; 0 before them
constexpr std::uint16_t kDefaultRows = 25;
constexpr std::uint16_t kColourTextSegment = 0xB800;
constexpr std::uint16_t kMonochromeTextSegment = 0xB000;
constexpr std::uint8_t kMonochromeTextMode = 0x07;
constexpr std::uint8_t kMonochromeGraphicsMode = 0x0F;
constexpr std::uint8_t kLastColourTextMode = 0x03;
constexpr std::uint16_t kHiddenCursor = 0x2000;           // start scan line bit 5: cursor off
constexpr std::uint16_t kMonochromeDisplayBits = 0x0030;  // INT 11h: initial video mode

struct ModeAndPage {
  std::uint8_t mode;
  std::uint8_t columns;
  std::uint8_t page;
};

ModeAndPage readModeAndPage() {
  dos::Registers registers;
  registers.ax = 0x0F00;
  dos::callVideoBios(registers);
  return ModeAndPage{static_cast<std::uint8_t>(registers.ax & 0x7F),
                     static_cast<std::uint8_t>(registers.ax >> 8),
                     static_cast<std::uint8_t>(registers.bx >> 8)};
}

bool isTextMode(std::uint8_t mode) {
  return mode <= kLastColourTextMode || mode == kMonochromeTextMode;
}

std::uint8_t biosModeFor(TextMode mode) {
  switch (mode) {
    case TextMode::kColour40x25:
      return 0x01;
    case TextMode::kMonochrome80x25:
      return kMonochromeTextMode;
    case TextMode::kColour80x25:
      break;
  }
  return 0x03;
}

}  // namespace

// From the BIOS data area alone, so that storing a line's characters makes no call at all.
VideoDisplay::Layout VideoDisplay::currentLayout() {
  const std::uint8_t mode = dos::peekByte(kBiosDataSegment, kVideoModeOffset) & 0x7F;
  return Layout{mode == kMonochromeTextMode ? kMonochromeTextSegment : kColourTextSegment,
                dos::peekWord(kBiosDataSegment, kPageStartOffset),
                dos::peekWord(kBiosDataSegment, kColumnsOffset),
                dos::peekByte(kBiosDataSegment, kActivePageOffset)};
}

DisplayState VideoDisplay::readState() {
  const ModeAndPage active = readModeAndPage();
  const std::uint8_t rowsLessOne = dos::peekByte(kBiosDataSegment, kRowsLessOneOffset);

  dos::Registers cursor;
  cursor.ax = 0x0300;
  cursor.bx = static_cast<std::uint16_t>(active.page << 8);
  dos::callVideoBios(cursor);

  const bool monochromeDisplay =
      (dos::equipmentWord() & kMonochromeDisplayBits) == kMonochromeDisplayBits;
  DisplayState state{};
  state.columns = active.columns;
  state.rows = rowsLessOne == 0 ? kDefaultRows : static_cast<std::uint16_t>(rowsLessOne + 1);
  state.textMode = isTextMode(active.mode);
  state.monochrome = monochromeDisplay || active.mode == kMonochromeTextMode ||
                     active.mode == kMonochromeGraphicsMode;
  state.cursorRow = static_cast<std::uint16_t>((cursor.dx >> 8) + 1);
  state.cursorColumn = static_cast<std::uint16_t>((cursor.dx & 0xFF) + 1);
  state.cursorShape =
      CursorShape{static_cast<std::uint8_t>((cursor.cx >> 8) & 0x1F),
                  static_cast<std::uint8_t>(cursor.cx & 0x1F), (cursor.cx & kHiddenCursor) == 0};
  return state;
}

void VideoDisplay::switchMode(TextMode mode) {
  dos::Registers registers;
  registers.ax = biosModeFor(mode);
  dos::callVideoBios(registers);
}

void VideoDisplay::storeCells(std::uint16_t row, std::uint16_t column, std::string_view characters,
                              std::uint8_t attribute) {
  const Layout layout = currentLayout();
  const std::uint16_t cell = static_cast<std::uint16_t>((row - 1) * layout.columns + column - 1);
  std::uint16_t offset = static_cast<std::uint16_t>(layout.pageStart + cell * 2);
  const std::uint16_t high = static_cast<std::uint16_t>(attribute << 8);
  for (const char character : characters) {
    dos::pokeWord(layout.segment, offset,
                  static_cast<std::uint16_t>(high | static_cast<std::uint8_t>(character)));
    offset = static_cast<std::uint16_t>(offset + 2);
  }
}

void VideoDisplay::scrollWindowUp(std::uint16_t lastRow, std::uint8_t attribute) {
  const Layout layout = currentLayout();
  dos::Registers registers;
  registers.ax = 0x0601;
  registers.bx = static_cast<std::uint16_t>(attribute << 8);
  registers.cx = 0x0000;
  registers.dx = static_cast<std::uint16_t>(((lastRow - 1) << 8) | (layout.columns - 1));
  dos::callVideoBios(registers);
}

void VideoDisplay::hideCursor() {
  dos::Registers registers;
  registers.ax = 0x0100;
  registers.cx = kHiddenCursor;
  dos::callVideoBios(registers);
}

void VideoDisplay::showCursor(std::uint16_t row, std::uint16_t column, CursorShape shape) {
  const Layout layout = currentLayout();
  dos::Registers position;
  position.ax = 0x0200;
  position.bx = static_cast<std::uint16_t>(layout.page << 8);
  position.dx = static_cast<std::uint16_t>(((row - 1) << 8) | (column - 1));
  dos::callVideoBios(position);

  dos::Registers size;
  size.ax = 0x0100;
  size.cx = static_cast<std::uint16_t>((shape.startLine << 8) | shape.endLine);
  dos::callVideoBios(size);
}
