#pragma once

#include <string_view>

#include "app/system.h"
#include "console/console.h"

enum class WayOfOutput { kScreen, kRedirected };

// Where printLine sends text; the way is decided once at start-up.
struct Output {
  System& system;
  Console& console;
  WayOfOutput way;
};

// Writes text unchanged and ends the line, by the rules of the way of output.
void printLine(Output& output, std::string_view text);

// Writes text and CR LF to standard output, one system write per byte, whatever the way of output.
void writeLineAsBytes(System& system, std::string_view text);
