#pragma once

#include <string>
#include <vector>

// The time of day every terminal run is frozen at.
inline constexpr const char* kFrozenTimeOfDay = "12:34:56.78";

// The environment of a run with the clock frozen at kFrozenTimeOfDay. The monotonic clock keeps
// running, so that the wait for the terminal's answer ends.
std::vector<std::string> frozenTerminalEnvironment();

// The run's lines at the frozen time, in code page 437, drawn and looked up by the program's own
// draw and collection.
std::vector<std::string> expectedRunLines();

// A line as a terminal shows it: the double line as U+2550 in UTF-8, as "=" elsewhere.
std::string asUtf8(const std::string& line);
std::string asAscii(const std::string& line);

// The plain form of a whole run: every line as the terminal shows it, then CR LF.
std::string plainForm(bool utf8);
