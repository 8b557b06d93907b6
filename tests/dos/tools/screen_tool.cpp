// SCREEN.COM: sets up the display for a scene. Commands, in order:
//   m HH     video mode HH (hex)
//   l 43|50  43 or 50 text rows (EGA/VGA font of 8 lines)
//   f        fill every cell: character 'A' + row % 26, attribute 1Eh (row from 0)
//   c R C    cursor to row R, column C (decimal, from 1)
//   s SS EE  cursor shape, start and end scan line (hex; 20 00 hides it)
//   b 0|1    the system's Ctrl-Break checking off or on

#include "tests/dos/tools/tool_support.h"

namespace {

void callVideo(std::uint16_t ax, std::uint16_t bx = 0, std::uint16_t cx = 0, std::uint16_t dx = 0) {
  dos::Registers registers;
  registers.ax = ax;
  registers.bx = bx;
  registers.cx = cx;
  registers.dx = dx;
  dos::callVideoBios(registers);
}

// 350 scan lines give 43 rows of the 8-line font, 400 give 50; the line count takes effect at
// the mode set.
void setRows(std::uint16_t rows) {
  callVideo(rows == 43 ? 0x1201 : 0x1202, 0x0030);
  callVideo(0x0003);
  callVideo(0x1112, 0x0000);
}

void fill() {
  const tool::TextScreen screen = tool::currentTextScreen();
  for (std::uint16_t row = 0; row < screen.rows; ++row) {
    for (std::uint16_t column = 0; column < screen.columns; ++column) {
      const auto cell = static_cast<std::uint16_t>(0x1E00 | ('A' + row % 26));
      dos::pokeWord(
          screen.segment,
          static_cast<std::uint16_t>(screen.pageStart + (row * screen.columns + column) * 2), cell);
    }
  }
}

}  // namespace

extern "C" [[noreturn]] void dosProgramStart() {
  tool::Arguments arguments;
  for (std::string_view command = arguments.next(); !command.empty(); command = arguments.next()) {
    if (command == "m") {
      callVideo(tool::parseNumber(arguments.next(), 16) & 0xFF);
    } else if (command == "l") {
      setRows(tool::parseNumber(arguments.next(), 10));
    } else if (command == "f") {
      fill();
    } else if (command == "c") {
      const std::uint16_t row = tool::parseNumber(arguments.next(), 10);
      const std::uint16_t column = tool::parseNumber(arguments.next(), 10);
      const std::uint8_t page = dos::peekByte(0x40, 0x62);
      callVideo(0x0200, static_cast<std::uint16_t>(page << 8), 0,
                static_cast<std::uint16_t>(((row - 1) << 8) | (column - 1)));
    } else if (command == "s") {
      const std::uint16_t start = tool::parseNumber(arguments.next(), 16);
      const std::uint16_t end = tool::parseNumber(arguments.next(), 16);
      callVideo(0x0100, 0, static_cast<std::uint16_t>((start << 8) | end));
    } else if (command == "b") {
      dos::Registers registers;
      registers.ax = 0x3301;
      registers.dx = tool::parseNumber(arguments.next(), 10) & 1;
      dos::callDos(registers);
    } else {
      dos::endProcess(1);
    }
  }
  dos::endProcess(0);
}
