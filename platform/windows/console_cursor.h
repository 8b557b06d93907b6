#pragma once

#include <cstdint>

// The console takes cursor sizes of 1 to 100, in percent of the cell. The one-line size is its
// own default, the "small" cursor, a line at the bottom of the cell.
inline constexpr std::uint32_t kOneLineCursorSize = 25;

// The size found where the console takes it, else the one-line size: a hidden cursor needs one
// the console takes too.
constexpr std::uint32_t consoleCursorSize(std::uint32_t foundSize) {
  return foundSize >= 1 && foundSize <= 100 ? foundSize : kOneLineCursorSize;
}

// The size the cursor is shown with at the end: as found, or the one-line size if it was found
// hidden, as a PC's hidden cursor comes back as one scan line.
constexpr std::uint32_t shownCursorSize(bool foundVisible, std::uint32_t foundSize) {
  return foundVisible ? consoleCursorSize(foundSize) : kOneLineCursorSize;
}
