#include "tests/dos/tools/tool_support.h"

namespace tool {

namespace {

// In the program segment prefix: the command tail's length, then its characters.
constexpr std::uint16_t kCommandTailOffset = 0x80;

}  // namespace

Arguments::Arguments() {
  const std::uint16_t psp = dos::codeSegment();
  length_ = dos::peekByte(psp, kCommandTailOffset);
  if (length_ > sizeof tail_ - 1) length_ = sizeof tail_ - 1;
  for (std::uint16_t i = 0; i < length_; ++i) {
    tail_[i] = static_cast<char>(
        dos::peekByte(psp, static_cast<std::uint16_t>(kCommandTailOffset + 1 + i)));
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
  registers.ax = dos::functionAx(dos::kCreateFile);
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
  registers.ax = dos::functionAx(dos::kWriteToHandle);
  registers.bx = handle_;
  registers.cx = count;
  registers.dx = dos::nearOffset(static_cast<const char*>(bytes));
  dos::callDos(registers);
}

void OutputFile::close() {
  if (!open_) return;
  dos::Registers registers;
  registers.ax = dos::functionAx(dos::kCloseFile);
  registers.bx = handle_;
  dos::callDos(registers);
  open_ = false;
}

}  // namespace tool
