#include "app/byte_console.h"

void ByteConsole::printText(std::string_view text) {
  // Unbuffered on purpose: every byte is out before the next is made.
  for (const char byte : text) system_.writeOutputByte(byte);
}

void ByteConsole::endLine() {
  system_.writeOutputByte('\r');
  system_.writeOutputByte('\n');
}
