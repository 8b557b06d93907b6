#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Writes all of the bytes, going on after a signal or a short write, and waiting while a
// non-blocking output is full; stops quietly when the device fails. Safe in a signal handler.
void writeAll(int fd, std::string_view bytes);

// As writeAll, but gives up once the output has taken no byte for that long, so that a dying
// run never waits for ever on a terminal held by Ctrl-S. Never blocks in write itself on a
// non-blocking fd. Safe in a signal handler.
void writeAllWithin(int fd, std::string_view bytes, int milliseconds);

// Collects what is drawn so that a whole line reaches the terminal in one write. A drawn line is
// at most a few hundred bytes (the rule in UTF-8 is 240), so a kilobyte holds one; kept that
// small, and built at compile time, the program's static objects share one page at start.
class OutputBuffer {
 public:
  constexpr explicit OutputBuffer(int fd) : fd_(fd) {}

  void append(std::string_view bytes);
  void appendNumber(unsigned number);
  void flush();

 private:
  int fd_;
  std::array<char, 1024> bytes_{};
  std::size_t size_ = 0;
};
