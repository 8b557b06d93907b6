#include "console/screen.h"

#include "console/text_slice.h"

namespace {

constexpr std::uint8_t kOneLineCursor = 7;
constexpr std::uint8_t kOneLineMonochromeCursor = 12;

bool isOrdinaryTextMode(const DisplayState& state) {
  const bool ordinaryColumns = state.columns == 80 || state.columns == 40;
  const bool ordinaryRows = state.rows == 25 || state.rows == 43 || state.rows == 50;
  return state.textMode && ordinaryColumns && ordinaryRows;
}

// The standard text mode a display is switched to when the run cannot use it as found.
TextMode switchTarget(const DisplayState& state) {
  if (state.monochrome) return TextMode::kMonochrome80x25;
  return state.columns == 40 ? TextMode::kColour40x25 : TextMode::kColour80x25;
}

std::uint16_t clamp(std::uint16_t value, std::uint16_t lowest, std::uint16_t highest) {
  if (value < lowest) return lowest;
  return value > highest ? highest : value;
}

}  // namespace

void Screen::start() {
  started_ = true;
  const DisplayState state = display_.readState();
  startShape_ = state.cursorShape;
  monochrome_ = state.monochrome;

  if (state.switchable && !isOrdinaryTextMode(state)) {
    const TextMode mode = switchTarget(state);
    display_.switchMode(mode);
    columns_ = mode == TextMode::kColour40x25 ? 40 : 80;
    rows_ = 25;
    row_ = 1;
    column_ = 1;
  } else {
    columns_ = state.columns;
    rows_ = state.rows;
    // A display too small for a window above its last row gets nothing drawn on it.
    if (columns_ < 1 || rows_ < 2) return;
    row_ = clamp(state.cursorRow, 1, rows_);
    column_ = clamp(state.cursorColumn, 1, columns_);
    // The last row is never written: start on the row above, whose first line end scrolls.
    if (row_ == rows_) --row_;
  }
  windowBottom_ = static_cast<std::uint16_t>(rows_ - 1);
  usable_ = true;
  display_.hideCursor();
}

void Screen::moveToNextRow() {
  column_ = 1;
  if (row_ < windowBottom_) {
    ++row_;
    return;
  }
  display_.scrollWindowUp(windowBottom_, kNormalAttribute);
}

void Screen::printText(std::string_view text) {
  if (!started_) start();
  if (!usable_) return;
  while (!text.empty()) {
    // The move after the last column waits for the next character.
    if (column_ > columns_) moveToNextRow();
    const std::size_t room = static_cast<std::size_t>(columns_ - column_ + 1);
    const std::string_view piece = textSlice(text, 0, room);
    display_.storeCells(row_, column_, piece, kNormalAttribute);
    column_ = static_cast<std::uint16_t>(column_ + piece.size());
    text.remove_prefix(piece.size());
  }
}

void Screen::endLine() {
  if (!started_) start();
  if (!usable_) return;
  moveToNextRow();
  display_.flush();
}

CursorShape Screen::endCursorShape() const {
  if (startShape_.visible && startShape_.startLine <= startShape_.endLine) return startShape_;
  const std::uint8_t line = monochrome_ && rows_ == 25 ? kOneLineMonochromeCursor : kOneLineCursor;
  return CursorShape{line, line, true};
}

void Screen::finishRun() {
  if (!usable_) return;
  // After a full last row the cursor waits in its last column.
  display_.showCursor(row_, column_ > columns_ ? columns_ : column_, endCursorShape());
  display_.flush();
}
