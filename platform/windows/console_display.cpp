#include "platform/windows/console_display.h"

#include "platform/windows/code_page_437.h"

namespace {

constexpr std::size_t kCellsPerWrite = 128;

// From 1 to `count`.
std::uint16_t placeInWindow(SHORT position, SHORT first, std::uint16_t count) {
  const int place = position - first + 1;
  if (place < 1) return 1;
  return place > count ? count : static_cast<std::uint16_t>(place);
}

}  // namespace

DisplayState consoleWindowState(const CONSOLE_SCREEN_BUFFER_INFO& buffer) {
  const SMALL_RECT& window = buffer.srWindow;
  const auto columns = static_cast<std::uint16_t>(window.Right - window.Left + 1);
  const auto rows = static_cast<std::uint16_t>(window.Bottom - window.Top + 1);
  DisplayState state{};
  state.columns = columns;
  state.rows = rows;
  state.cursorRow = placeInWindow(buffer.dwCursorPosition.Y, window.Top, rows);
  state.cursorColumn = placeInWindow(buffer.dwCursorPosition.X, window.Left, columns);
  return state;
}

DisplayState ConsoleDisplay::readState() {
  CONSOLE_CURSOR_INFO cursor;
  if (GetConsoleCursorInfo(output_, &cursor)) foundCursor_ = cursor;
  return found_;
}

COORD ConsoleDisplay::cellAt(std::uint16_t row, std::uint16_t column) const {
  return COORD{static_cast<SHORT>(window_.Left + column - 1),
               static_cast<SHORT>(window_.Top + row - 1)};
}

void ConsoleDisplay::storeCells(std::uint16_t row, std::uint16_t column,
                                std::string_view characters) {
  wchar_t glyphs[kCellsPerWrite];
  while (!characters.empty()) {
    const std::size_t count =
        characters.size() < kCellsPerWrite ? characters.size() : kCellsPerWrite;
    for (std::size_t i = 0; i < count; ++i) glyphs[i] = codePage437Glyph(characters[i]);
    const COORD at = cellAt(row, column);
    DWORD done = 0;
    WriteConsoleOutputCharacterW(output_, glyphs, static_cast<DWORD>(count), at, &done);
    FillConsoleOutputAttribute(output_, kNormalAttribute, static_cast<DWORD>(count), at, &done);
    characters.remove_prefix(count);
    column = static_cast<std::uint16_t>(column + count);
  }
}

void ConsoleDisplay::scrollWindowUp(std::uint16_t lastRow) {
  // Rows 2 to lastRow move up by one; the row they leave, inside the clip, gets the blank. The
  // screen draws only on a window of two rows or more, so there always is a row 2.
  const SMALL_RECT rows{window_.Left, window_.Top, window_.Right,
                        static_cast<SHORT>(window_.Top + lastRow - 1)};
  SMALL_RECT moved = rows;
  moved.Top = static_cast<SHORT>(rows.Top + 1);
  const CHAR_INFO blank{{L' '}, kNormalAttribute};
  ScrollConsoleScreenBufferW(output_, &moved, &rows, COORD{rows.Left, rows.Top}, &blank);
}

void ConsoleDisplay::hideCursor() {
  const CONSOLE_CURSOR_INFO hidden{consoleCursorSize(foundCursor_.dwSize), FALSE};
  SetConsoleCursorInfo(output_, &hidden);
}

void ConsoleDisplay::showCursor(std::uint16_t row, std::uint16_t column) {
  SetConsoleCursorPosition(output_, cellAt(row, column));
  const CONSOLE_CURSOR_INFO shown{
      shownCursorSize(foundCursor_.bVisible != FALSE, foundCursor_.dwSize), TRUE};
  SetConsoleCursorInfo(output_, &shown);
}
