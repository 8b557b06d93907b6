#pragma once

// A Windows console kept in memory, written on through the console's own text output, as the
// NO87 echo and a run on a window too small to draw on write on it: each character at the cursor
// in the console's text attribute, a full row going on at the start of the next only when another
// character comes, CR LF to the start of the next row, and the window moved down with the cursor
// to keep it in view. The text must fit in the buffer: nothing is scrolled.

#include <string_view>

#include "console/console.h"
#include "tests/windows/console_results.h"

class ConsoleTextGrid final : public Console {
 public:
  explicit ConsoleTextGrid(ConsoleRecord& console) : console_(console) {}

  // Code page 437 characters, as their glyphs.
  void printText(std::string_view text) override;
  void printCharacters(std::u16string_view characters);
  void endLine() override;
  void finishRun() override {}

 private:
  void moveToRow(int bufferRow);

  ConsoleRecord& console_;
};
