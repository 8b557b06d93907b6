#include "platform/windows/console_text.h"

namespace {

constexpr std::size_t kLongestCharacter = 4;  // bytes of UTF-8

bool beginsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

void ConsoleText::add(char byte) {
  // A write ends between whole characters, so that each part converts on its own.
  if (size_ == kCapacity || (beginsCharacter(byte) && size_ + kLongestCharacter > kCapacity)) {
    flush();
  }
  bytes_[size_++] = byte;
}

void ConsoleText::flush() {
  // UTF-8 never takes fewer bytes than UTF-16 takes units.
  wchar_t units[kCapacity];
  const int count = MultiByteToWideChar(CP_UTF8, 0, bytes_, static_cast<int>(size_), units,
                                        static_cast<int>(kCapacity));
  DWORD written = 0;
  if (count > 0) {
    WriteConsoleW(GetStdHandle(STD_OUTPUT_HANDLE), units, static_cast<DWORD>(count), &written,
                  nullptr);
  }
  size_ = 0;
}

void ConsoleText::printText(std::string_view text) {
  for (const char byte : text) add(byte);
}

void ConsoleText::endLine() {
  add('\r');
  add('\n');
  flush();
}
