#pragma once

#include <windows.h>

#include <cstddef>
#include <string_view>

#include "console/console.h"

// The console written on as text (WriteConsoleW), as the NO87 echo before the run is: UTF-8, in
// whole characters as EnvironmentText makes it, shown as the characters it stands for, and CR LF
// line ends, a line at a time.
class ConsoleText final : public Console {
 public:
  void printText(std::string_view text) override;
  void endLine() override;
  void finishRun() override {}

 private:
  static constexpr std::size_t kCapacity = 256;  // bytes of UTF-8

  void add(char byte);
  void flush();

  char bytes_[kCapacity] = {};
  std::size_t size_ = 0;
};
