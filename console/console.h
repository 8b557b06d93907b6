#pragma once

#include <string_view>

// Where the run's lines go: drawn on a screen when standard output is the console, written as
// bytes when it is redirected.
class Console {
 public:
  // Draws code page 437 characters from the print position on.
  virtual void printText(std::string_view text) = 0;

  // Moves the print position to column 1 of the next row; stores and erases nothing.
  virtual void endLine() = 0;

  // After the last line: shows the cursor again at the print position.
  virtual void finishRun() = 0;

 protected:
  ~Console() = default;
};
