#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct CursorPosition {
  std::uint16_t row;  // from 1
  std::uint16_t column;
};

// The position in a terminal's answer to ESC [ 6 n, "ESC [ row ; column R", wherever it stands
// in the bytes read; nothing while the answer is incomplete or malformed.
std::optional<CursorPosition> parseCursorPositionReport(std::string_view bytes);
