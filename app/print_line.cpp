#include "app/print_line.h"

void printLine(Console& console, std::string_view text) {
  // An empty line is only its line end.
  if (!text.empty()) console.printText(text);
  console.endLine();
}
