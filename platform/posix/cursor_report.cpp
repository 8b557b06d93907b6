#include "platform/posix/cursor_report.h"

#include "console/text_slice.h"

namespace {

constexpr char kEscape = '\x1b';
constexpr char kControlSequenceIntroducer = '\x9b';
constexpr std::size_t kIntroducerUnfinished = std::string_view::npos;

enum class Answer { kUnfinished, kPosition, kAttributes, kNone };

bool isDigit(char character) {
  return character >= '0' && character <= '9';
}

// The length of the ESC [ or CSI that bytes begin with: 0 for neither, kIntroducerUnfinished for a
// lone ESC.
std::size_t introducerLength(std::string_view bytes, bool controlSequenceByte) {
  if (controlSequenceByte && bytes[0] == kControlSequenceIntroducer) return 1;
  if (bytes[0] != kEscape) return 0;
  if (bytes.size() < 2) return kIntroducerUnfinished;
  return bytes[1] == '[' ? 2 : 0;
}

// Whether bytes from at on are "row ; column R", or could still become it.
Answer matchPosition(std::string_view bytes, std::size_t at) {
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

// Whether bytes from at on, after the "?", are "... c", or could still become it.
Answer matchAttributes(std::string_view bytes, std::size_t at) {
  for (; at < bytes.size(); ++at) {
    if (bytes[at] == 'c') return at + 1 == bytes.size() ? Answer::kAttributes : Answer::kNone;
    if (!isDigit(bytes[at]) && bytes[at] != ';') return Answer::kNone;
  }
  return Answer::kUnfinished;
}

Answer match(std::string_view bytes, bool controlSequenceByte) {
  const std::size_t introducer = introducerLength(bytes, controlSequenceByte);
  if (introducer == 0) return Answer::kNone;
  if (introducer == kIntroducerUnfinished || introducer == bytes.size()) return Answer::kUnfinished;
  if (bytes[introducer] == '?') return matchAttributes(bytes, introducer + 1);
  return matchPosition(bytes, introducer);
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
  report.remove_prefix(report[0] == kEscape ? 2 : 1);
  report.remove_suffix(1);
  const std::size_t separator = report.find(';');
  const auto row = numberIn(textSlice(report, 0, separator));
  const auto column = numberIn(textSlice(report, separator + 1));
  if (!row || !column) return std::nullopt;
  return CursorPosition{*row, *column};
}

}  // namespace

void AnswerReader::type(char byte) {
  typed_[typedSize_++] = byte;
  ++typedSoFar_;
  const auto value = static_cast<unsigned char>(byte);
  if (value >= 0xC2 && value <= 0xF4) {
    continuationBytesDue_ = value >= 0xF0 ? 3 : value >= 0xE0 ? 2 : 1;
  } else if (value >= 0x80 && value <= 0xBF && continuationBytesDue_ > 0) {
    --continuationBytesDue_;
  } else {
    continuationBytesDue_ = 0;
  }
}

void AnswerReader::typeFirstPending() {
  type(pending_[0]);
  for (std::size_t at = 1; at < pendingSize_; ++at) pending_[at - 1] = pending_[at];
  --pendingSize_;
}

void AnswerReader::typeAllPending() {
  for (std::size_t at = 0; at < pendingSize_; ++at) type(pending_[at]);
  pendingSize_ = 0;
}

std::string_view AnswerReader::take(char byte) {
  typedSize_ = 0;
  if (complete_ && !(checkSent_ && !checkAnswer_)) {
    type(byte);
    return std::string_view(typed_.data(), typedSize_);
  }
  if (complete_) return takeCheckAnswer(byte);
  if (longAttributes_) {
    if (byte == 'c') {
      endAnswers();
      return {};
    }
    if (isDigit(byte) || byte == ';') return {};
    // No answer after all: what was kept of it is typed input, the rest is lost.
    typeAllPending();
    longAttributes_ = false;
  }
  pending_[pendingSize_++] = byte;
  while (pendingSize_ > 0) {
    const std::string_view bytes(pending_.data(), pendingSize_);
    const bool controlSequenceByte = mayBeControlSequence();
    const Answer answer = match(bytes, controlSequenceByte);
    if (answer == Answer::kUnfinished && pendingSize_ < pending_.size()) break;
    if (answer == Answer::kUnfinished &&
        bytes[introducerLength(bytes, controlSequenceByte)] == '?') {
      longAttributes_ = true;
      break;
    }
    if (answer == Answer::kUnfinished || answer == Answer::kNone) {
      // Its first byte was typed; the bytes after it may still begin an answer.
      typeFirstPending();
      continue;
    }
    if (answer == Answer::kPosition) {
      lastReport_ = Report{TypedSpan{typedSoFar_, pendingSize_}, positionIn(bytes)};
      ++reports_;
      typeAllPending();
    } else {
      endAnswers();
    }
  }
  return std::string_view(typed_.data(), typedSize_);
}

// The attributes report ends the answers; nothing of it is kept.
void AnswerReader::endAnswers() {
  complete_ = true;
  pendingSize_ = 0;
  longAttributes_ = false;
  continuationBytesDue_ = 0;
}

// After the attributes report only the answer to the second request is looked for: a report,
// whatever came before it is typed.
std::string_view AnswerReader::takeCheckAnswer(char byte) {
  pending_[pendingSize_++] = byte;
  while (pendingSize_ > 0) {
    const std::string_view bytes(pending_.data(), pendingSize_);
    const Answer answer = match(bytes, mayBeControlSequence());
    if (answer == Answer::kUnfinished && pendingSize_ < pending_.size()) break;
    if (answer == Answer::kPosition) {
      checkAnswer_ = TypedSpan{typedSoFar_, pendingSize_};
      typeAllPending();
      break;
    }
    typeFirstPending();
  }
  // Once it has come, what is still pending is typed too.
  if (checkAnswer_) typeAllPending();
  return std::string_view(typed_.data(), typedSize_);
}

void AnswerReader::expectReport() {
  if (checkSent_ || complete_) return;
  checkSent_ = true;
  reportsBeforeCheck_ = reports_;
  lastBeforeCheck_ = lastReport_;
}

void AnswerReader::takeReport() {
  if (checkSent_ || complete_) return;
  reportTaken_ = true;
  takenReport_ = lastReport_;
}

bool AnswerReader::checkAnswered() const {
  if (!checkSent_) return false;
  return complete_ ? checkAnswer_.has_value() : reports_ > reportsBeforeCheck_;
}

bool AnswerReader::answering() const {
  if (longAttributes_) return true;
  if (pendingSize_ == 0) return false;
  const std::size_t introducer =
      introducerLength(std::string_view(pending_.data(), pendingSize_), mayBeControlSequence());
  return introducer != kIntroducerUnfinished && introducer != 0 && pendingSize_ > introducer;
}

std::array<std::optional<TypedSpan>, 2> AnswerReader::answerSpans() const {
  std::array<std::optional<TypedSpan>, 2> spans{};
  if (complete_) {
    if (lastReport_) spans[0] = lastReport_->span;
    spans[1] = checkAnswer_;
  } else if (checkAnswered()) {
    if (lastBeforeCheck_) spans[0] = lastBeforeCheck_->span;
    spans[1] = lastReport_->span;
  } else if (takenReport_) {
    spans[0] = takenReport_->span;
  }
  return spans;
}

std::optional<CursorPosition> AnswerReader::position() const {
  if (!complete_ && !checkAnswered()) {
    return takenReport_ ? takenReport_->position : std::nullopt;
  }
  if (!lastReport_) return std::nullopt;
  return lastReport_->position;
}
