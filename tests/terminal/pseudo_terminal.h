#pragma once

#include <termios.h>

#include <optional>
#include <string>
#include <vector>

// How to run the program on a pseudo-terminal of the test's own, which becomes the program's
// controlling terminal and its standard input, output and error.
struct PseudoTerminalRun {
  std::vector<std::string> environment;
  unsigned short columns = 80;
  unsigned short rows = 25;
  std::string typedAhead;              // waiting as input before the program starts
  bool inBackground = false;           // a job of its own, not in the foreground
  std::optional<std::string> answer;   // sent once the position query has come
  bool stopOutputAfterAnswer = false;  // XOFF with the answer: the program's drawing blocks
  int signalAfterQuery = 0;            // sent once the query has come (or the drawing blocks)
};

struct PseudoTerminalResult {
  std::string output;
  int waitStatus = 0;
  bool finished = false;  // false: still running after a generous bound, then killed
  termios settingsBefore{};
  termios settingsAfter{};
  std::string inputLeft;  // what the program left unread of the input
};

inline constexpr const char* kPositionQuery = "\x1b[6n";

PseudoTerminalResult runOnPseudoTerminal(const std::string& program, const PseudoTerminalRun& run);

bool sameSettings(const termios& first, const termios& second);
