#pragma once

#include <string_view>

#include "console/console.h"

// Writes text unchanged and ends the line, on the console the run chose at start.
void printLine(Console& console, std::string_view text);
