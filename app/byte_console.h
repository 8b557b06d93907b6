#pragma once

#include <string_view>

#include "app/system.h"
#include "console/console.h"

// Standard output as bytes, the way of output when it is not the console: the text unchanged,
// CR LF line ends, one system write per byte the moment it is made, and no screen at all.
class ByteConsole final : public Console {
 public:
  explicit ByteConsole(System& system) : system_(system) {}

  void printText(std::string_view text) override;
  void endLine() override;
  void finishRun() override {}

 private:
  System& system_;
};
