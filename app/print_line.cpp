#include "app/print_line.h"

void writeLineAsBytes(System& system, std::string_view text) {
  // Unbuffered on purpose: every byte is out before the next is made.
  for (const char byte : text) system.writeOutputByte(byte);
  system.writeOutputByte('\r');
  system.writeOutputByte('\n');
}

void printLine(Output& output, std::string_view text) {
  if (output.way == WayOfOutput::kScreen) {
    // An empty line is only its line end.
    if (!text.empty()) output.console.printText(text);
    output.console.endLine();
    return;
  }
  writeLineAsBytes(output.system, text);
}
