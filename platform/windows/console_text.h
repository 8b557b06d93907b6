#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "console/console.h"

// The console written on as text (WriteConsoleW), as the NO87 echo before the run is: UTF-8
// bytes, shown as the characters they stand for, and CR LF line ends. A byte that is not part of
// a whole UTF-8 character shows as "?".
class ConsoleText final : public Console {
 public:
  void printText(std::string_view text) override;
  void endLine() override;
  void finishRun() override {}

 private:
  void startCharacter(std::uint32_t leadBits, int continuations, std::uint32_t leastCodePoint);
  void addUnit(wchar_t unit);
  void addCodePoint(std::uint32_t codePoint);
  void flush();

  wchar_t buffer_[256] = {};
  DWORD buffered_ = 0;
  std::uint32_t codePoint_ = 0;  // of the character being decoded
  int continuationsLeft_ = 0;
  std::uint32_t leastCodePoint_ = 0;  // of its length, so an overlong form is refused
};
