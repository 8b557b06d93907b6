#pragma once

#include "console/console.h"

// A terminal drawn on without any control sequence: the characters and CR LF line ends.
class PlainConsole final : public Console {
 public:
  void printText(std::string_view text) override;
  void endLine() override;
  void finishRun() override {}
};
