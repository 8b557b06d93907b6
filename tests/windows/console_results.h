#pragma once

// Reading what the wine session left behind.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One record of PROBE.EXE: a console screen buffer at one moment.
struct ConsoleRecord {
  struct Cell {
    char16_t character;
    std::uint16_t attribute;
    bool operator==(const Cell&) const = default;
  };

  int bufferColumns = 0;
  int bufferRows = 0;
  int windowLeft = 0;  // from 0, edges inside the window
  int windowTop = 0;
  int windowRight = 0;
  int windowBottom = 0;
  int cursorColumn = 0;  // from 0, in the buffer
  int cursorRow = 0;
  int cursorSize = 0;
  bool cursorVisible = false;
  int textAttribute = 0;
  std::vector<Cell> cells;  // row by row

  Cell& cell(int bufferRow, int bufferColumn) {  // both from 0
    return cells.at(static_cast<std::size_t>(bufferRow * bufferColumns + bufferColumn));
  }
  const Cell& cell(int bufferRow, int bufferColumn) const {
    return cells.at(static_cast<std::size_t>(bufferRow * bufferColumns + bufferColumn));
  }
  // A buffer row's characters as UTF-8, for messages.
  std::string rowText(int bufferRow) const;
};

std::optional<ConsoleRecord> readConsoleRecord(const std::filesystem::path& path);

// Where the session runner left its results.
std::filesystem::path windowsSessionResults();
