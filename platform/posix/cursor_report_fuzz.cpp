// Fuzzes the answer reader with typed keys around two well-formed answers: the reader must find
// the position and give back exactly the keys, whatever they are.
//
// Input: forms, row (2 bytes), column (2 bytes), two split points, then a third, then the keys.
// The position answer goes in at the first split, the attributes at the second. Before the
// attributes no key holds "?" (an attributes report typed there would be the answer), and
// between the answers no key holds "R" (a report typed there would be the position). With a bit
// of the forms set, a second position request goes out at the third split, anywhere before the
// last byte of the attributes, and its answer follows the attributes. Another bit makes the
// attributes longer than any answer the reader keeps.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/posix/cursor_report.h"

namespace {

// What terminals answer to ESC [ c, less the introducer.
constexpr const char* kAttributes[] = {"?64;1;2;6;9;15;16;17;18;21;22;28c", "?65;1;9c", "?1;2c",
                                       "?6c"};
// Parameters put before the attributes' own to make them long.
constexpr std::size_t kLongAttributesParameters = 40;

std::string withReplaced(std::string keys, char from, char to) {
  for (char& key : keys) {
    if (key == from) key = to;
  }
  return keys;
}

// The byte CSI stands for ESC [ only where no UTF-8 character is still open before it.
std::string introducer(bool eightBit, const std::string& before) {
  const bool afterAscii = before.empty() || static_cast<unsigned char>(before.back()) < 0x80;
  return eightBit && afterAscii ? "\x9b" : "\x1b[";
}

std::string attributesAnswer(const char* attributes, bool longForm) {
  std::string answer = attributes;
  for (std::size_t parameter = 0; longForm && parameter < kLongAttributesParameters; ++parameter) {
    answer.insert(1, "1;");
  }
  return answer;
}

std::uint16_t number(const std::uint8_t* bytes) {
  return static_cast<std::uint16_t>(1 + ((bytes[0] << 8) | bytes[1]) % 0xFFFF);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kHeader = 8;
  if (size < kHeader) return 0;
  const unsigned forms = data[0];
  const std::uint16_t row = number(data + 1);
  const std::uint16_t column = number(data + 3);
  const std::string keys(reinterpret_cast<const char*>(data + kHeader), size - kHeader);
  const std::size_t first = keys.size() * data[5] / 256;
  const std::size_t second = first + (keys.size() - first) * data[6] / 256;

  const std::string before = withReplaced(keys.substr(0, first), '?', '@');
  const std::string between =
      withReplaced(withReplaced(keys.substr(first, second - first), '?', '@'), 'R', 'S');
  const std::string after = keys.substr(second);
  const std::string position = introducer((forms & 1) != 0, before) + std::to_string(row) + ";" +
                               std::to_string(column) + "R";
  const std::string attributes = introducer((forms & 2) != 0, between) +
                                 attributesAnswer(kAttributes[(forms >> 2) % 4], (forms & 32) != 0);

  const bool checked = (forms & 16) != 0;
  const std::string checkAnswer =
      "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "R";
  const std::string beforeCheckAnswer = position + between + attributes;
  const std::size_t checkAt = beforeCheckAnswer.size() * data[7] / 256;
  const std::string answered = beforeCheckAnswer + (checked ? checkAnswer : std::string());

  AnswerReader reader;
  std::string typed;
  for (const char byte : before) typed += reader.take(byte);
  for (std::size_t at = 0; at < answered.size(); ++at) {
    if (checked && at == checkAt) reader.expectReport();
    typed += reader.take(answered[at]);
    static_cast<void>(reader.answering());
  }
  for (const char byte : after) {
    typed += reader.take(byte);
    static_cast<void>(reader.answering());
  }
  const auto answers = reader.answerSpans();
  for (auto answer = answers.rbegin(); answer != answers.rend(); ++answer) {
    if (*answer) typed.erase((*answer)->offset, (*answer)->size);
  }
  const std::optional<CursorPosition> found = reader.position();
  if (!reader.complete() || !found || found->row != row || found->column != column) std::abort();
  if (reader.checkAnswered() != checked) std::abort();
  if (typed != before + between + after) std::abort();
  return 0;
}
