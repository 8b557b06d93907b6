#include "tests/windows/console_results.h"

#include <cstring>

#include "tests/support/file_bytes.h"
#include "tests/windows/console_record.h"

namespace {

void appendUtf8(std::string& text, char16_t unit) {
  if (unit < 0x80) {
    text += static_cast<char>(unit);
  } else if (unit < 0x800) {
    text += static_cast<char>(0xC0 | unit >> 6);
    text += static_cast<char>(0x80 | (unit & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | unit >> 12);
    text += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (unit & 0x3F));
  }
}

}  // namespace

std::string ConsoleRecord::rowText(int bufferRow) const {
  std::string text;
  for (int column = 0; column < bufferColumns; ++column) {
    appendUtf8(text, cell(bufferRow, column).character);
  }
  return text;
}

std::optional<ConsoleRecord> readConsoleRecord(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = readFileBytes(path);
  if (!bytes || bytes->size() < sizeof(ConsoleRecordHeader)) return std::nullopt;
  ConsoleRecordHeader header;
  std::memcpy(&header, bytes->data(), sizeof header);
  ConsoleRecord record;
  record.bufferColumns = header.bufferColumns;
  record.bufferRows = header.bufferRows;
  record.windowLeft = header.windowLeft;
  record.windowTop = header.windowTop;
  record.windowRight = header.windowRight;
  record.windowBottom = header.windowBottom;
  record.cursorColumn = header.cursorColumn;
  record.cursorRow = header.cursorRow;
  record.cursorSize = header.cursorSize;
  record.cursorVisible = header.cursorVisible != 0;
  record.textAttribute = header.textAttribute;
  const auto cellCount = static_cast<std::size_t>(record.bufferColumns * record.bufferRows);
  if (bytes->size() != sizeof header + 4 * cellCount) return std::nullopt;
  const auto word = [&](std::size_t at) {
    const auto low = static_cast<std::uint8_t>((*bytes)[sizeof header + 2 * at]);
    const auto high = static_cast<std::uint8_t>((*bytes)[sizeof header + 2 * at + 1]);
    return static_cast<std::uint16_t>(low | high << 8);
  };
  record.cells.resize(cellCount);
  for (std::size_t i = 0; i < cellCount; ++i) {
    record.cells[i] = ConsoleRecord::Cell{static_cast<char16_t>(word(2 * i)), word(2 * i + 1)};
  }
  return record;
}

std::filesystem::path windowsSessionResults() {
  return QUIP_WINDOWS_RESULTS_DIR;
}
