#include "platform/posix/cursor_report.h"

#include "console/text_slice.h"

namespace {

enum class Answer { kUnfinished, kPosition, kAttributes, kNone };

bool isDigit(char character) {
  return character >= '0' && character <= '9';
}

// Whether bytes, which begin ESC [, are a position report or could still become one.
Answer matchPosition(std::string_view bytes) {
  std::size_t at = 2;
  for (int number = 0; number < 2; ++number) {
    const std::size_t start = at;
    while (at < bytes.size() && isDigit(bytes[at])) ++at;
    if (at == bytes.size()) return Answer::kUnfinished;
    if (at == start) return Answer::kNone;
    if (bytes[at] != (number == 0 ? ';' : 'R')) return Answer::kNone;
    ++at;
  }
  return at == bytes.size() ? Answer::kPosition : Answer::kNone;
}

// Whether bytes, which begin ESC [ ?, are an attributes report or could still become one.
Answer matchAttributes(std::string_view bytes) {
  for (std::size_t at = 3; at < bytes.size(); ++at) {
    if (bytes[at] == 'c') return at + 1 == bytes.size() ? Answer::kAttributes : Answer::kNone;
    if (!isDigit(bytes[at]) && bytes[at] != ';') return Answer::kNone;
  }
  return Answer::kUnfinished;
}

Answer match(std::string_view bytes) {
  if (bytes[0] != '\x1b') return Answer::kNone;
  if (bytes.size() < 2) return Answer::kUnfinished;
  if (bytes[1] != '[') return Answer::kNone;
  if (bytes.size() < 3) return Answer::kUnfinished;
  return bytes[2] == '?' ? matchAttributes(bytes) : matchPosition(bytes);
}

// A number of the report, digits only; nothing if it is 0, longer than five digits or too large
// to be a row or column.
std::optional<std::uint16_t> numberIn(std::string_view digits) {
  if (digits.size() > 5) return std::nullopt;
  std::uint32_t value = 0;
  for (const char digit : digits) {
    value = value * 10 + static_cast<std::uint32_t>(digit - '0');
    if (value > 0xFFFF) return std::nullopt;
  }
  if (value == 0) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

// The position in a complete report; a report of row or column 0 names none.
std::optional<CursorPosition> positionIn(std::string_view report) {
  report.remove_prefix(2);
  report.remove_suffix(1);
  const std::size_t separator = report.find(';');
  const auto row = numberIn(textSlice(report, 0, separator));
  const auto column = numberIn(textSlice(report, separator + 1));
  if (!row || !column) return std::nullopt;
  return CursorPosition{*row, *column};
}

}  // namespace

std::string_view AnswerReader::take(char byte) {
  std::size_t typedSize = 0;
  if (complete_) {
    typed_[typedSize++] = byte;
    return std::string_view(typed_.data(), typedSize);
  }
  pending_[pendingSize_++] = byte;
  while (pendingSize_ > 0) {
    const std::string_view bytes(pending_.data(), pendingSize_);
    const Answer answer = match(bytes);
    // Nothing this long is an answer.
    if (answer == Answer::kUnfinished && pendingSize_ < pending_.size()) break;
    if (answer == Answer::kUnfinished || answer == Answer::kNone) {
      // Its first byte was typed; the bytes after it may still begin an answer.
      typed_[typedSize++] = pending_[0];
      for (std::size_t at = 1; at < pendingSize_; ++at) pending_[at - 1] = pending_[at];
      --pendingSize_;
      continue;
    }
    if (answer == Answer::kPosition) position_ = positionIn(bytes);
    if (answer == Answer::kAttributes) complete_ = true;
    pendingSize_ = 0;
  }
  return std::string_view(typed_.data(), typedSize);
}
