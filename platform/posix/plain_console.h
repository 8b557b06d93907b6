#pragma once

#include <optional>

#include "console/console.h"
#include "platform/posix/character_set.h"
#include "platform/posix/output_buffer.h"

// A terminal written on without any control sequence: each character as the terminal can show it
// in one cell, "?" for any other, and CR LF line ends, a line at a time. It serves the plain run
// and, through localeText, the NO87 echo before any run. The locale is read at the first
// character, not before.
class PlainConsole final : public Console {
 public:
  constexpr explicit PlainConsole(int fd) : output_(fd) {}

  void printText(std::string_view text) override;
  void endLine() override;
  void finishRun() override {}

  // The locale's character set, read once.
  CharacterSet characterSet();

  // The same terminal for text in the locale's own encoding rather than in code page 437, as
  // the NO87 value is.
  Console& localeText() { return localeText_; }

 private:
  class LocaleTextConsole final : public Console {
   public:
    constexpr explicit LocaleTextConsole(PlainConsole& plain) : plain_(plain) {}

    void printText(std::string_view text) override;
    void endLine() override;
    void finishRun() override {}

   private:
    PlainConsole& plain_;
    LocaleTextMapping mapping_;
  };

  OutputBuffer output_;
  std::optional<CharacterSet> characterSet_;
  LocaleTextConsole localeText_{*this};
};
