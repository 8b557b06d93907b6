#pragma once

// Until the display interface holds only what every screen has: a display of that shape behind
// the interface the screen model takes today.

#include "console/display.h"

template <class Shaped>
class DisplayBridge final : public Display {
 public:
  explicit DisplayBridge(Shaped& shaped) : shaped_(shaped) {}

  DisplayState readState() override {
    const auto found = shaped_.readState();
    DisplayState state{};
    state.columns = found.columns;
    state.rows = found.rows;
    state.textMode = true;
    state.cursorRow = found.cursorRow;
    state.cursorColumn = found.cursorColumn;
    state.cursorShape = CursorShape{0, 0, true};
    return state;
  }
  void switchMode(TextMode) override {}
  void storeCells(std::uint16_t row, std::uint16_t column, std::string_view characters,
                  std::uint8_t) override {
    shaped_.storeCells(row, column, characters);
  }
  void scrollWindowUp(std::uint16_t lastRow, std::uint8_t) override {
    shaped_.scrollWindowUp(lastRow);
  }
  void hideCursor() override { shaped_.hideCursor(); }
  void showCursor(std::uint16_t row, std::uint16_t column, CursorShape) override {
    shaped_.showCursor(row, column);
  }
  void flush() override { shaped_.flush(); }

 private:
  Shaped& shaped_;
};
