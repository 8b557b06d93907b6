#include "app/print_line.h"

namespace {

void writeBytes(System& system, std::string_view bytes) {
  for (const char byte : bytes) system.writeOutputByte(byte);
}

}  // namespace

void printLine(Output& output, std::string_view text) {
  if (output.way == WayOfOutput::kScreen) {
    // An empty line is only its line end.
    if (!text.empty()) output.console.printText(text);
    output.console.endLine();
    return;
  }
  // Unbuffered on purpose: every byte is out before the next is made.
  writeBytes(output.system, text);
  writeBytes(output.system, "\r\n");
}
