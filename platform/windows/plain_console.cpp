#include "platform/windows/plain_console.h"

#include "platform/windows/code_page_437.h"

void PlainConsole::add(wchar_t unit) {
  if (size_ == kCapacity) flush();
  units_[size_++] = unit;
}

void PlainConsole::flush() {
  DWORD written = 0;
  if (size_ > 0) {
    WriteConsoleW(GetStdHandle(STD_OUTPUT_HANDLE), units_, static_cast<DWORD>(size_), &written,
                  nullptr);
  }
  size_ = 0;
}

void PlainConsole::printText(std::string_view text) {
  for (const char character : text) add(codePage437Glyph(character));
}

void PlainConsole::endLine() {
  add(L'\r');
  add(L'\n');
  flush();
}
