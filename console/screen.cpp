#include "console/screen.h"

#include "console/text_slice.h"

namespace {

std::uint16_t clamp(std::uint16_t value, std::uint16_t lowest, std::uint16_t highest) {
  if (value < lowest) return lowest;
  return value > highest ? highest : value;
}

}  // namespace

void Screen::start() {
  started_ = true;
  const DisplayState found = display_.readState();
  drawnOn_ = policy_ != nullptr ? policy_->displayToDrawOn(found) : found;
  const std::uint16_t rows = drawnOn_.rows;
  if (!hasRoomForWindow(drawnOn_.columns, rows)) return;
  row_ = clamp(drawnOn_.cursorRow, 1, rows);
  column_ = clamp(drawnOn_.cursorColumn, 1, drawnOn_.columns);
  windowBottom_ = static_cast<std::uint16_t>(rows - 1);
  usable_ = true;
  display_.hideCursor();
  // The last row is never written: printing begins on the row above, made blank by a scroll of
  // the window, and the first line end moves on from there like any other.
  if (row_ == rows) {
    row_ = windowBottom_;
    display_.scrollWindowUp(windowBottom_);
  }
}

void Screen::moveToNextRow() {
  column_ = 1;
  if (row_ < windowBottom_) {
    ++row_;
    return;
  }
  display_.scrollWindowUp(windowBottom_);
}

void Screen::printText(std::string_view text) {
  if (!started_) start();
  if (!usable_) return;
  while (!text.empty()) {
    // The move after the last column waits for the next character.
    if (column_ > drawnOn_.columns) moveToNextRow();
    const std::size_t room = static_cast<std::size_t>(drawnOn_.columns - column_ + 1);
    const std::string_view piece = textSlice(text, 0, room);
    display_.storeCells(row_, column_, piece);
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

void Screen::finishRun() {
  if (!usable_) return;
  // After a full last row the cursor waits in its last column.
  const std::uint16_t columns = drawnOn_.columns;
  display_.showCursor(row_, column_ > columns ? columns : column_);
  display_.flush();
}
