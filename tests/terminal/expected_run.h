#pragma once

#include <string>
#include <vector>

// The clock every end-to-end run is frozen at, and the environment that freezes it.
inline constexpr const char* kFrozenTime = "2026-01-01 12:34:56.78";

// The environment entries that run the program with the clock frozen at kFrozenTime.
std::vector<std::string> frozenClockEnvironment(const std::string& faketimeLibrary);

// The run's lines at the frozen time, in code page 437, drawn and looked up by the program's own
// draw and collection.
std::vector<std::string> expectedRunLines();

// A line as a terminal shows it: the double line as U+2550 in UTF-8, as "=" elsewhere.
std::string asUtf8(const std::string& line);
std::string asAscii(const std::string& line);

// The plain form of a whole run: every line as the terminal shows it, then CR LF.
std::string plainForm(bool utf8);
