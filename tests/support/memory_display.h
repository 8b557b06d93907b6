#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/display.h"
#include "console/pc_screen_policy.h"

// A display kept in memory as a grid of cells, for tests of the screen model. It records what the
// model asked of it and notes every request that falls outside the screen or on its last row.
class MemoryDisplay final : public Display {
 public:
  struct Cell {
    char character;
    std::uint8_t attribute;
  };

  struct ShownCursor {
    std::uint16_t row;
    std::uint16_t column;
    CursorShape shape;
  };

  explicit MemoryDisplay(DisplayState state) : state_(state) { resize(' '); }

  // Fills every row with its own character, from 'a' for row 1 on, in attribute 1Fh, so that a
  // moved or erased row shows.
  void fillRowsWithLetters() {
    for (std::uint16_t row = 1; row <= state_.rows; ++row) {
      const char letter = static_cast<char>('a' + (row - 1) % 26);
      for (Cell& cell : rowCells(row)) cell = Cell{letter, kFillAttribute};
    }
  }

  DisplayState readState() override {
    ++stateReads;
    return state_;
  }

  void switchMode(TextMode mode) override {
    switchedTo = mode;
    const TextModeSize size = textModeSize(mode);
    state_.columns = size.columns;
    state_.rows = size.rows;
    state_.textMode = true;
    state_.monochrome = mode == TextMode::kMonochrome80x25;
    state_.cursorRow = 1;
    state_.cursorColumn = 1;
    resize(' ');
  }

  void storeCells(std::uint16_t row, std::uint16_t column, std::string_view characters,
                  std::uint8_t attribute) override {
    ++stores;
    if (cursorVisible) faults.push_back("stored with the cursor visible");
    if (row < 1 || row >= state_.rows || column < 1 || characters.empty() ||
        column + characters.size() - 1 > state_.columns) {
      faults.push_back("store outside the window at row " + std::to_string(row) + ", column " +
                       std::to_string(column) + ", length " + std::to_string(characters.size()));
      return;
    }
    for (std::size_t i = 0; i < characters.size(); ++i) {
      cellAt(row, static_cast<std::uint16_t>(column + i)) = Cell{characters[i], attribute};
    }
    storedCharacters += characters.size();
  }

  void scrollWindowUp(std::uint16_t lastRow, std::uint8_t attribute) override {
    ++scrolls;
    if (lastRow != state_.rows - 1) {
      faults.push_back("scroll of rows 1 to " + std::to_string(lastRow));
      return;
    }
    for (std::uint16_t row = 1; row < lastRow; ++row) {
      for (std::uint16_t column = 1; column <= state_.columns; ++column) {
        cellAt(row, column) = cellAt(static_cast<std::uint16_t>(row + 1), column);
      }
    }
    for (Cell& cell : rowCells(lastRow)) cell = Cell{' ', attribute};
  }

  void hideCursor() override {
    ++cursorHides;
    cursorVisible = false;
  }

  void showCursor(std::uint16_t row, std::uint16_t column, CursorShape shape) override {
    if (row < 1 || row >= state_.rows || column < 1 || column > state_.columns) {
      faults.push_back("cursor shown outside the window");
    }
    cursorVisible = true;
    shownCursor = ShownCursor{row, column, shape};
  }

  void flush() override { ++flushes; }

  const DisplayState& state() const { return state_; }

  std::string rowText(std::uint16_t row) const {
    std::string text;
    for (std::uint16_t column = 1; column <= state_.columns; ++column) {
      text += cells_[index(row, column)].character;
    }
    return text;
  }

  std::uint8_t attributeAt(std::uint16_t row, std::uint16_t column) const {
    return cells_[index(row, column)].attribute;
  }

  static constexpr std::uint8_t kFillAttribute = 0x1F;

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
    return static_cast<std::size_t>(row - 1) * state_.columns + (column - 1);
  }

  Cell& cellAt(std::uint16_t row, std::uint16_t column) { return cells_[index(row, column)]; }

  std::span<Cell> rowCells(std::uint16_t row) {
    return std::span<Cell>(cells_).subspan(index(row, 1), state_.columns);
  }

  void resize(char blank) {
    cells_.assign(static_cast<std::size_t>(state_.columns) * state_.rows,
                  Cell{blank, kNormalAttribute});
  }

  DisplayState state_;
  std::vector<Cell> cells_;
};
