#include "platform/windows/console_text.h"

namespace {

constexpr wchar_t kReplacement = L'?';

}  // namespace

void ConsoleText::flush() {
  DWORD written = 0;
  if (buffered_ > 0) {
    WriteConsoleW(GetStdHandle(STD_OUTPUT_HANDLE), buffer_, buffered_, &written, nullptr);
  }
  buffered_ = 0;
}

void ConsoleText::addUnit(wchar_t unit) {
  if (buffered_ == sizeof buffer_ / sizeof buffer_[0]) flush();
  buffer_[buffered_++] = unit;
}

void ConsoleText::addCodePoint(std::uint32_t codePoint) {
  if (codePoint < 0x10000) {
    addUnit(static_cast<wchar_t>(codePoint));
    return;
  }
  // A pair is never split between two writes.
  if (buffered_ + 2 > sizeof buffer_ / sizeof buffer_[0]) flush();
  codePoint -= 0x10000;
  addUnit(static_cast<wchar_t>(0xD800 + (codePoint >> 10)));
  addUnit(static_cast<wchar_t>(0xDC00 + (codePoint & 0x3FF)));
}

void ConsoleText::startCharacter(std::uint32_t leadBits, int continuations,
                                 std::uint32_t leastCodePoint) {
  codePoint_ = leadBits;
  continuationsLeft_ = continuations;
  leastCodePoint_ = leastCodePoint;
}

void ConsoleText::printText(std::string_view text) {
  for (const char character : text) {
    const auto code = static_cast<std::uint8_t>(character);
    if (continuationsLeft_ > 0) {
      if ((code & 0xC0) == 0x80) {
        codePoint_ = codePoint_ << 6 | (code & 0x3Fu);
        if (--continuationsLeft_ == 0) {
          const bool valid = codePoint_ >= leastCodePoint_ && codePoint_ <= 0x10FFFF &&
                             (codePoint_ < 0xD800 || codePoint_ > 0xDFFF);
          addCodePoint(valid ? codePoint_ : kReplacement);
        }
        continue;
      }
      // Cut short: the broken character is one "?", and this code starts afresh.
      continuationsLeft_ = 0;
      addUnit(kReplacement);
    }
    if (code < 0x80) {
      addUnit(static_cast<wchar_t>(code));
    } else if ((code & 0xE0) == 0xC0) {
      startCharacter(code & 0x1Fu, 1, 0x80);
    } else if ((code & 0xF0) == 0xE0) {
      startCharacter(code & 0x0Fu, 2, 0x800);
    } else if ((code & 0xF8) == 0xF0) {
      startCharacter(code & 0x07u, 3, 0x10000);
    } else {
      addUnit(kReplacement);
    }
  }
}

void ConsoleText::endLine() {
  if (continuationsLeft_ > 0) addUnit(kReplacement);
  continuationsLeft_ = 0;
  addUnit(L'\r');
  addUnit(L'\n');
  flush();
}
