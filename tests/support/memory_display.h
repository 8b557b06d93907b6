/*
 * Implements PcDisplay on one vector of characters, stored row after row and addressed by rows and
 * columns that start at 1. Calls from the model change the cells and raise public counters, which
 * a test reads afterwards along with rowText. A request that breaks the rules adds a line to
 * faults and does not stop the test, so faults has to be checked explicitly. The cursor starts
 * visible, so hideCursor must come before the first storeCells.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/pc_display.h"
#include "console/pc_screen_policy.h"

// A display kept in memory as a grid of characters, for tests of the screen model, with or
// without a PC policy. It records what the model asked of it and notes every request that falls
// outside the screen or on its last row.
class MemoryDisplay final : public PcDisplay {
 public:
  struct ShownCursor {
    std::uint16_t row;
    std::uint16_t column;
    CursorShape shape;
  };

  static constexpr PcDisplayState kColourText{true, false, {6, 7, true}};

  explicit MemoryDisplay(DisplayState state, PcDisplayState pc = kColourText)
      : state_(state), pc_(pc), keptShape_(pc.cursorShape) {
    resize();
  }

  // Fills every row with its own character, from 'a' for row 1 on, so that a moved or erased row
  // shows.
  void fillRowsWithLetters() {
    for (std::uint16_t row = 1; row <= state_.rows; ++row) {
      // The letters repeat after 26 rows: row 27 gives (27 - 1) % 26 = 0, so 'a' again.
      const char letter = static_cast<char>('a' + (row - 1) % 26);
      for (char& cell : rowCells(row)) cell = letter;
    }
  }

  DisplayState readState() override {
    ++stateReads;
    return state_;
  }

  PcDisplayState readPcState() override { return pc_; }

  // The new size must be in state_ before resize reads it. The old text is lost, while the kept
  // cursor shape, the cursor's visibility and the counters carry over.
  void switchMode(TextMode mode) override {
    switchedTo = mode;
    const TextModeSize size = textModeSize(mode);
    state_ = DisplayState{size.columns, size.rows, 1, 1};
    pc_.textMode = true;
    pc_.monochrome = mode == TextMode::kMonochrome80x25;
    resize();
  }

  void keepCursorShape(CursorShape shape) override { keptShape_ = shape; }

  void storeCells(std::uint16_t row, std::uint16_t column, std::string_view characters) override {
    ++stores;
    if (cursorVisible) faults.push_back("stored with the cursor visible");
    // The last row is refused as well. In 80 columns, 3 characters at column 78 end at 80 and fit;
    // a fourth would end at 81. A refused store still counts in stores, but not in
    // storedCharacters.
    if (row < 1 || row >= state_.rows || column < 1 || characters.empty() ||
        column + characters.size() - 1 > state_.columns) {
      faults.push_back("store outside the window at row " + std::to_string(row) + ", column " +
                       std::to_string(column) + ", length " + std::to_string(characters.size()));
      return;
    }
    for (std::size_t i = 0; i < characters.size(); ++i) {
      cellAt(row, static_cast<std::uint16_t>(column + i)) = characters[i];
    }
    storedCharacters += characters.size();
  }

  void scrollWindowUp(std::uint16_t lastRow) override {
    ++scrolls;
    // Only a scroll of the whole window is accepted: with 25 rows, lastRow must be 24.
    if (lastRow != state_.rows - 1) {
      faults.push_back("scroll of rows 1 to " + std::to_string(lastRow));
      return;
    }
    // Going from the top down reads each row before it is overwritten.
    for (std::uint16_t row = 1; row < lastRow; ++row) {
      for (std::uint16_t column = 1; column <= state_.columns; ++column) {
        cellAt(row, column) = cellAt(static_cast<std::uint16_t>(row + 1), column);
      }
    }
    for (char& cell : rowCells(lastRow)) cell = ' ';
  }

  void hideCursor() override {
    ++cursorHides;
    cursorVisible = false;
  }

  void showCursor(std::uint16_t row, std::uint16_t column) override {
    // A bad position is noted but still recorded in shownCursor.
    if (row < 1 || row >= state_.rows || column < 1 || column > state_.columns) {
      faults.push_back("cursor shown outside the window");
    }
    cursorVisible = true;
    // The shape is copied now, so a later keepCursorShape shows only at the next showCursor.
    shownCursor = ShownCursor{row, column, keptShape_};
  }

  void flush() override { ++flushes; }

  const DisplayState& state() const { return state_; }

  std::string rowText(std::uint16_t row) const {
    return std::string(
        cells_.begin() + static_cast<std::ptrdiff_t>(index(row, 1)),
        cells_.begin() + static_cast<std::ptrdiff_t>(index(row, 1) + state_.columns));
  }

  std::optional<TextMode> switchedTo;
  std::optional<ShownCursor> shownCursor;
  bool cursorVisible = true;
  int stateReads = 0;
  int stores = 0;
  int scrolls = 0;
  int cursorHides = 0;
  int flushes = 0;
  std::size_t storedCharacters = 0;
  std::vector<std::string> faults;

 private:
  std::size_t index(std::uint16_t row, std::uint16_t column) const {
    // With 80 columns, row 2, column 3 is 1 * 80 + 2 = 82. Nothing is checked here, so callers
    // must pass positions inside the grid.
    return static_cast<std::size_t>(row - 1) * state_.columns + (column - 1);
  }

  char& cellAt(std::uint16_t row, std::uint16_t column) { return cells_[index(row, column)]; }

  std::span<char> rowCells(std::uint16_t row) {
    return std::span<char>(cells_).subspan(index(row, 1), state_.columns);
  }

  void resize() { cells_.assign(static_cast<std::size_t>(state_.columns) * state_.rows, ' '); }

  DisplayState state_;
  PcDisplayState pc_;
  CursorShape keptShape_;
  std::vector<char> cells_;
};
