// PROBE.EXE NAME writes the console's screen buffer, window, cursor and text attribute to the
// file NAME (see console_record.h). It exits with 1 if the console cannot be read.

#include <cstring>
#include <vector>

#include "tests/windows/console_record.h"
#include "tests/windows/tools/tool_support.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const HANDLE output = consoleOutput();
  CONSOLE_SCREEN_BUFFER_INFO info;
  CONSOLE_CURSOR_INFO cursor;
  if (!GetConsoleScreenBufferInfo(output, &info) || !GetConsoleCursorInfo(output, &cursor)) {
    return 1;
  }
  // Right and Bottom are inclusive: a window 80 columns wide at column 0 has Right 79.
  const ConsoleRecordHeader header{
      info.dwSize.X,           info.dwSize.Y,           info.srWindow.Left,
      info.srWindow.Top,       info.srWindow.Right,     info.srWindow.Bottom,
      info.dwCursorPosition.X, info.dwCursorPosition.Y, static_cast<std::int32_t>(cursor.dwSize),
      cursor.bVisible ? 1 : 0, info.wAttributes};
  const auto width = static_cast<DWORD>(info.dwSize.X);
  std::vector<wchar_t> characters(width);
  std::vector<WORD> attributes(width);
  // The record is built in 16-bit units, header first, so the header's size must be even for the
  // copy to fit.
  std::vector<std::uint16_t> record(sizeof header / 2);
  std::memcpy(record.data(), &header, sizeof header);
  for (SHORT row = 0; row < info.dwSize.Y; ++row) {
    DWORD read = 0;
    // Both vectors are reused for each row, so a short read must fail: the cells it missed would
    // keep older contents.
    if (!ReadConsoleOutputCharacterW(output, characters.data(), width, COORD{0, row}, &read) ||
        read != width ||
        !ReadConsoleOutputAttribute(output, attributes.data(), width, COORD{0, row}, &read) ||
        read != width) {
      return 1;
    }
    // A cell takes two units, character then attribute, so an 80 by 25 buffer adds 4000 units, or
    // 8000 bytes.
    for (DWORD column = 0; column < width; ++column) {
      record.push_back(static_cast<std::uint16_t>(characters[column]));
      record.push_back(attributes[column]);
    }
  }
  // Nothing is written before this point, so a failed read leaves NAME untouched.
  return writeWholeFile(argv[1], record.data(), record.size() * 2) ? 0 : 1;
}
