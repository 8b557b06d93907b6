/*
 * Converts text into a buffer that fills across calls until endLine sends it.
 */
#include "platform/posix/echo_console.h"

void EchoConsole::printText(std::string_view text) {
  // Even an empty text fixes the set for later calls.
  if (!characterSet_) characterSet_ = localeCharacterSet();
  for (const char character : text) output_.append(terminalCharacter(*characterSet_, character));
}

void EchoConsole::endLine() {
  output_.append("\r\n");
  output_.flush();
}
