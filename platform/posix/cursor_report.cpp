#include "platform/posix/cursor_report.h"

#include "console/text_slice.h"

namespace {

// Reads a decimal number of 1 to 5 digits, no larger than 65535, from the front of text.
std::optional<std::uint16_t> takeNumber(std::string_view& text) {
  std::uint32_t value = 0;
  std::size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
    value = value * 10 + static_cast<std::uint32_t>(text[digits] - '0');
    if (++digits > 5 || value > 0xFFFF) return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  text.remove_prefix(digits);
  return static_cast<std::uint16_t>(value);
}

std::optional<CursorPosition> parseAt(std::string_view text) {
  if (!startsWith(text, "\x1b[")) return std::nullopt;
  text.remove_prefix(2);
  const std::optional<std::uint16_t> row = takeNumber(text);
  if (!row || !text.starts_with(';')) return std::nullopt;
  text.remove_prefix(1);
  const std::optional<std::uint16_t> column = takeNumber(text);
  if (!column || !text.starts_with('R')) return std::nullopt;
  if (*row == 0 || *column == 0) return std::nullopt;
  return CursorPosition{*row, *column};
}

}  // namespace

std::optional<CursorPosition> parseCursorPositionReport(std::string_view bytes) {
  for (std::size_t start = bytes.find('\x1b'); start != std::string_view::npos;
       start = bytes.find('\x1b', start + 1)) {
    // Not substr: its range check would link in the whole of the exception machinery.
    const std::string_view rest(bytes.data() + start, bytes.size() - start);
    if (const auto position = parseAt(rest)) return position;
  }
  return std::nullopt;
}
