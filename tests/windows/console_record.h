#pragma once

// What PROBE.EXE writes of a console screen buffer, read by the host: a header of 32-bit
// little-endian numbers, then every cell of the buffer row by row, its UTF-16 character and its
// attribute, 16 bits each.

#include <cstdint>

struct ConsoleRecordHeader {
  std::int32_t bufferColumns;
  std::int32_t bufferRows;
  std::int32_t windowLeft;  // srWindow, from 0, both edges inside the window
  std::int32_t windowTop;
  std::int32_t windowRight;
  std::int32_t windowBottom;
  std::int32_t cursorColumn;  // from 0, in the buffer
  std::int32_t cursorRow;
  std::int32_t cursorSize;  // percent of the cell
  std::int32_t cursorVisible;
  std::int32_t textAttribute;  // of the console's own text output
};

static_assert(sizeof(ConsoleRecordHeader) == 11 * 4);
