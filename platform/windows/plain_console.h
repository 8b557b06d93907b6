#pragma once

#include <windows.h>

#include <cstddef>
#include <string_view>

#include "console/console.h"

// The console written on as text (WriteConsoleW), as a window too small to draw on gets the run:
// each code page 437 character as the glyph a PC shows for it (the double line as U+2550), in the
// console's own colours, and CR LF line ends, a line at a time.
class PlainConsole final : public Console {
 public:
  void printText(std::string_view text) override;
  void endLine() override;
  void finishRun() override {}

 private:
  static constexpr std::size_t kCapacity = 128;  // UTF-16 units, a line of the run and its end

  void add(wchar_t unit);
  void flush();

  wchar_t units_[kCapacity] = {};
  std::size_t size_ = 0;
};
