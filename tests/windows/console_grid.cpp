#include "tests/windows/console_grid.h"

#include <algorithm>

#include "platform/windows/code_page_437.h"
#include "platform/windows/console_cursor.h"

namespace {

std::uint16_t inWindow(int position, int first, int count) {
  return static_cast<std::uint16_t>(std::clamp(position - first + 1, 1, count));
}

}  // namespace

DisplayState ConsoleGrid::readState() {
  const int columns = console_.windowRight - console_.windowLeft + 1;
  const int rows = console_.windowBottom - console_.windowTop + 1;
  DisplayState state{};
  state.columns = static_cast<std::uint16_t>(columns);
  state.rows = static_cast<std::uint16_t>(rows);
  state.cursorRow = inWindow(console_.cursorRow, console_.windowTop, rows);
  state.cursorColumn = inWindow(console_.cursorColumn, console_.windowLeft, columns);
  return state;
}

void ConsoleGrid::storeCells(std::uint16_t row, std::uint16_t column, std::string_view characters) {
  int at = console_.windowLeft + column - 1;
  for (const char character : characters) {
    console_.cell(console_.windowTop + row - 1, at++) =
        ConsoleRecord::Cell{codePage437Glyph(character), kNormalAttribute};
  }
}

void ConsoleGrid::scrollWindowUp(std::uint16_t lastRow) {
  const int top = console_.windowTop;
  for (int row = top; row < top + lastRow - 1; ++row) {
    for (int column = console_.windowLeft; column <= console_.windowRight; ++column) {
      console_.cell(row, column) = console_.cell(row + 1, column);
    }
  }
  for (int column = console_.windowLeft; column <= console_.windowRight; ++column) {
    console_.cell(top + lastRow - 1, column) = ConsoleRecord::Cell{u' ', kNormalAttribute};
  }
}

void ConsoleGrid::showCursor(std::uint16_t row, std::uint16_t column) {
  console_.cursorRow = console_.windowTop + row - 1;
  console_.cursorColumn = console_.windowLeft + column - 1;
  console_.cursorVisible = true;
  console_.cursorSize = static_cast<int>(
      shownCursorSize(found_.cursorVisible, static_cast<std::uint32_t>(found_.cursorSize)));
}
