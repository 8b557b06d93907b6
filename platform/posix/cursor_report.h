#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

struct CursorPosition {
  std::uint16_t row;  // from 1
  std::uint16_t column;
};

// Where some bytes lie in the stream of typed input.
struct TypedSpan {
  std::size_t offset;
  std::size_t size;
};

// Sorts what a terminal sends after ESC [ 6 n ESC [ c: the position report "ESC [ row ; column
// R", the attributes report "ESC [ ? ... c" that ends the answers (each also with CSI, the byte
// 0x9B, for ESC [), and anything else, which is input typed at the keyboard and goes back to it
// in the order read. Terminals answer in order, so the position report is the last report before
// the attributes: an earlier one is a key (xterm's Shift-F3 sends ESC [ 1 ; 2 R).
//
// A terminal may answer the position alone. A report the attributes do not follow is checked
// with a second position request (see expectReport): such a terminal answers it too, while a
// key that only looks like a report is answered by nothing.
class AnswerReader {
 public:
  // Takes the next byte read; returns the bytes now known to be typed input, in order. Every
  // report is among them, since a later one may yet make it a key: once the wait is over,
  // answerSpans() says where the answers lie, and they are taken out again. After the
  // attributes report every byte is typed input, but for the answer to a second request.
  std::string_view take(char byte);

  // A second position request has been sent, before the attributes report.
  void expectReport();
  // No second request can be answered in time: the last report so far is taken as the answer,
  // unless the attributes still follow a report; a later report without them is a key.
  void takeReport();

  bool complete() const { return complete_; }
  // Part of an answer has come, and it is not finished. At the end of the wait that part is
  // dropped: it is never typed input.
  bool answering() const;
  // How many reports came before the attributes report.
  std::size_t reports() const { return reports_; }
  // The second request has been answered: after the attributes report, or without one.
  bool checkAnswered() const;
  bool reportTaken() const { return reportTaken_; }

  // Where the answers lie in the typed input, the later one last.
  std::array<std::optional<TypedSpan>, 2> answerSpans() const;
  // The position the answer names: the last report before the attributes, or without them the
  // answer to the second request, or the report taken.
  std::optional<CursorPosition> position() const;

 private:
  struct Report {
    TypedSpan span;
    std::optional<CursorPosition> position;
  };

  void type(char byte);
  // The first pending byte is typed and the rest move up; or every pending byte is typed.
  void typeFirstPending();
  void typeAllPending();
  void endAnswers();
  std::string_view takeCheckAnswer(char byte);
  bool mayBeControlSequence() const { return continuationBytesDue_ == 0; }

  // Longer than any position report a terminal sends; an attributes report may be longer, and
  // is then followed without being kept.
  static constexpr std::size_t kLongestAnswer = 64;

  std::array<char, kLongestAnswer> pending_{};
  std::size_t pendingSize_ = 0;
  // The attributes report has outgrown pending_.
  bool longAttributes_ = false;
  std::array<char, kLongestAnswer + 1> typed_{};
  std::size_t typedSize_ = 0;
  std::size_t typedSoFar_ = 0;  // in all, over every take
  // 0x9B inside a UTF-8 character is part of it, not CSI.
  int continuationBytesDue_ = 0;
  bool complete_ = false;
  std::size_t reports_ = 0;
  std::optional<Report> lastReport_;  // before the attributes report
  bool checkSent_ = false;
  std::size_t reportsBeforeCheck_ = 0;
  std::optional<Report> lastBeforeCheck_;
  std::optional<TypedSpan> checkAnswer_;  // after the attributes report
  bool reportTaken_ = false;
  std::optional<Report> takenReport_;
};
