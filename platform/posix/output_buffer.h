#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Writes all of the bytes, going on after a signal or a short write, and waiting while a
// non-blocking output is full; stops quietly when the device fails. Safe in a signal handler.
void writeAll(int fd, std::string_view bytes);

// Collects what is drawn so that a whole line reaches the terminal in one write.
class OutputBuffer {
 public:
  explicit OutputBuffer(int fd) : fd_(fd) {}

  void append(std::string_view bytes);
  void appendNumber(unsigned number);
  void flush();

 private:
  int fd_;
  std::array<char, 4096> bytes_{};
  std::size_t size_ = 0;
};
