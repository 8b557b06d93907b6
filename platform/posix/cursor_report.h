#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

struct CursorPosition {
  std::uint16_t row;  // from 1
  std::uint16_t column;
};

// Sorts what a terminal sends after ESC [ 6 n ESC [ c: the position report "ESC [ row ; column
// R", the attributes report "ESC [ ? ... c" that ends the answers, and anything else, which is
// input typed at the keyboard and goes back to it in the order read.
class AnswerReader {
 public:
  // Takes the next byte read; returns the bytes now known to be typed input. After the
  // attributes report every byte is.
  std::string_view take(char byte);

  // The bytes of an unfinished sequence when the wait ends: typed input too.
  std::string_view rest() const { return std::string_view(pending_.data(), pendingSize_); }

  bool complete() const { return complete_; }
  std::optional<CursorPosition> position() const { return position_; }

 private:
  // Longer than any report a terminal sends.
  static constexpr std::size_t kLongestAnswer = 64;

  std::array<char, kLongestAnswer> pending_{};
  std::size_t pendingSize_ = 0;
  std::array<char, kLongestAnswer> typed_{};
  bool complete_ = false;
  std::optional<CursorPosition> position_;
};
