#include "platform/posix/plain_console.h"

void PlainConsole::printText(std::string_view text) {
  for (const char character : text) output_.append(terminalCharacter(characterSet_, character));
}

void PlainConsole::endLine() {
  output_.append("\r\n");
  output_.flush();
}
