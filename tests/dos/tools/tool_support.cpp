#include "tests/dos/tools/tool_support.h"

namespace tool {

Arguments::Arguments() {
  const std::uint16_t psp = dos::codeSegment();
  length_ = dos::peekByte(psp, 0x80);
  if (length_ > 127) length_ = 127;
  for (std::uint16_t i = 0; i < length_; ++i) {
    tail_[i] = static_cast<char>(dos::peekByte(psp, static_cast<std::uint16_t>(0x81 + i)));
  }
}

std::string_view Arguments::next() {
  while (position_ < length_ && (tail_[position_] == ' ' || tail_[position_] == '\t')) {
    ++position_;
  }
  const std::uint16_t start = position_;
  while (position_ < length_ && tail_[position_] != ' ' && tail_[position_] != '\t' &&
         tail_[position_] != '\r') {
    ++position_;
  }
  return std::string_view(tail_ + start, static_cast<std::size_t>(position_ - start));
}

std::uint16_t parseNumber(std::string_view word, std::uint16_t base) {
  std::uint16_t value = 0;
  for (const char character : word) {
    std::uint16_t digit;
    if (character >= '0' && character <= '9') {
      digit = static_cast<std::uint16_t>(character - '0');
    } else if (character >= 'A' && character <= 'F') {
      digit = static_cast<std::uint16_t>(character - 'A' + 10);
    } else if (character >= 'a' && character <= 'f') {
      digit = static_cast<std::uint16_t>(character - 'a' + 10);
    } else {
      return 0;
    }
    if (digit >= base) return 0;
    value = static_cast<std::uint16_t>(value * base + digit);
  }
  return value;
}

OutputFile::OutputFile(std::string_view name) {
  char path[64] = {};
  if (name.empty() || name.size() >= sizeof path) return;
  for (std::size_t i = 0; i < name.size(); ++i) path[i] = name[i];
  dos::Registers registers;
  registers.ax = 0x3C00;
  registers.cx = 0;
  registers.dx = dos::nearOffset(path);
  dos::callDos(registers);
  if (registers.carry) return;
  handle_ = registers.ax;
  open_ = true;
}

void OutputFile::write(const void* bytes, std::uint16_t count) {
  if (!open_) return;
  dos::Registers registers;
  registers.ax = 0x4000;
  registers.bx = handle_;
  registers.cx = count;
  registers.dx = dos::nearOffset(static_cast<const char*>(bytes));
  dos::callDos(registers);
}

void OutputFile::close() {
  if (!open_) return;
  dos::Registers registers;
  registers.ax = 0x3E00;
  registers.bx = handle_;
  dos::callDos(registers);
  open_ = false;
}

TextScreen currentTextScreen() {
  const std::uint8_t mode = dos::peekByte(0x40, 0x49) & 0x7F;
  const std::uint8_t rowsLessOne = dos::peekByte(0x40, 0x84);
  return TextScreen{static_cast<std::uint16_t>(mode == 7 ? 0xB000 : 0xB800),
                    dos::peekWord(0x40, 0x4E), dos::peekWord(0x40, 0x4A),
                    static_cast<std::uint16_t>(rowsLessOne == 0 ? 25 : rowsLessOne + 1)};
}

}  // namespace tool
