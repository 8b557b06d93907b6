#pragma once

#include <cstdint>

// The environment block as bytes, one wide character at a time: in UTF-8 for text shown on the
// console, or in a code page (the OEM one, as the same value reads under MS-DOS) with "?" for a
// character it lacks. The block is read where it lies and never copied.
class EnvironmentText {
 public:
  // The block of "NAME=value" entries, each ended by a zero, the whole ended by an empty one.
  EnvironmentText(const wchar_t* block, std::uint32_t codePage)
      : next_(block), codePage_(codePage) {}

  // Moves to the next entry (the first, on the first call); false after the last.
  bool nextEntry();
  // The entry's next byte, or '\0' from its end on.
  char nextByte();

 private:
  // Converts the next character (a surrogate pair counts as one) into pending_.
  void convertNextCharacter();

  const wchar_t* next_;  // the next unconverted wide character of the entry
  std::uint32_t codePage_;
  bool started_ = false;
  char pending_[8] = {};
  int pendingSize_ = 0;
  int pendingAt_ = 0;
};
