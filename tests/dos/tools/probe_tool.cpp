// PROBE.COM FILE: writes the display and system state to FILE, in this layout:
//   0 mode, 1 columns, 2 rows, 3 page, 4 cursor row, 5 cursor column (from 0),
//   6 cursor start line register, 7 end line register, 8 Ctrl-Break checking, 9-11 zero,
//   12 vector 00h, 16 vector 04h, 20 vector 23h (offset, segment; little-endian),
//   24 the 16 bytes at 0040:00F0 that FIXTIME's hook fills during a run (then cleared),
//   40 the cells of the displayed page, character and attribute, row by row.

#include "tests/dos/tools/tool_support.h"

namespace {

constexpr std::uint16_t kHookRecordOffset = 0xF0;

void putVector(std::uint8_t* at, std::uint8_t number) {
  const dos::FarAddress vector = dos::interruptVector(number);
  at[0] = static_cast<std::uint8_t>(vector.offset & 0xFF);
  at[1] = static_cast<std::uint8_t>(vector.offset >> 8);
  at[2] = static_cast<std::uint8_t>(vector.segment & 0xFF);
  at[3] = static_cast<std::uint8_t>(vector.segment >> 8);
}

}  // namespace

extern "C" [[noreturn]] void dosProgramStart() {
  tool::Arguments arguments;
  tool::OutputFile file(arguments.next());
  if (!file.isOpen()) dos::endProcess(1);

  std::uint8_t header[40] = {};
  dos::Registers video;
  video.ax = 0x0F00;
  dos::callVideoBios(video);
  const std::uint8_t page = static_cast<std::uint8_t>(video.bx >> 8);
  const tool::TextScreen screen = tool::currentTextScreen();
  header[0] = static_cast<std::uint8_t>(video.ax & 0xFF);
  header[1] = static_cast<std::uint8_t>(video.ax >> 8);
  header[2] = static_cast<std::uint8_t>(screen.rows);
  header[3] = page;

  dos::Registers cursor;
  cursor.ax = 0x0300;
  cursor.bx = static_cast<std::uint16_t>(page << 8);
  dos::callVideoBios(cursor);
  header[4] = static_cast<std::uint8_t>(cursor.dx >> 8);
  header[5] = static_cast<std::uint8_t>(cursor.dx & 0xFF);
  header[6] = static_cast<std::uint8_t>(cursor.cx >> 8);
  header[7] = static_cast<std::uint8_t>(cursor.cx & 0xFF);

  dos::Registers breakState;
  breakState.ax = 0x3300;
  dos::callDos(breakState);
  header[8] = static_cast<std::uint8_t>(breakState.dx & 0xFF);

  putVector(header + 12, 0x00);
  putVector(header + 16, 0x04);
  putVector(header + 20, 0x23);
  for (std::uint16_t i = 0; i < 16; ++i) {
    header[24 + i] = dos::peekByte(0x40, static_cast<std::uint16_t>(kHookRecordOffset + i));
    dos::pokeByte(0x40, static_cast<std::uint16_t>(kHookRecordOffset + i), 0);
  }
  file.write(header, sizeof header);

  std::uint16_t row[160];
  for (std::uint16_t r = 0; r < screen.rows; ++r) {
    const std::uint16_t columns = screen.columns > 160 ? 160 : screen.columns;
    for (std::uint16_t c = 0; c < columns; ++c) {
      row[c] = dos::peekWord(screen.segment, static_cast<std::uint16_t>(
                                                 screen.pageStart + (r * screen.columns + c) * 2));
    }
    file.write(row, static_cast<std::uint16_t>(columns * 2));
  }
  file.close();
  dos::endProcess(0);
}
