/*
 * Maps text byte by byte to what the terminal can show and sends it a line at a time; both
 * consoles share one buffer and one character set.
 */
#include "platform/posix/plain_console.h"

CharacterSet PlainConsole::characterSet() {
  if (!characterSet_) characterSet_ = localeCharacterSet();
  return *characterSet_;
}

void PlainConsole::printText(std::string_view text) {
  const CharacterSet set = characterSet();
  for (const char character : text) output_.append(terminalCharacter(set, character));
}

void PlainConsole::endLine() {
  output_.append("\r\n");
  output_.flush();
}

void PlainConsole::LocaleTextConsole::printText(std::string_view text) {
  const CharacterSet set = plain_.characterSet();
  for (const char byte : text) plain_.output_.append(mapping_.take(set, byte));
}

void PlainConsole::LocaleTextConsole::endLine() {
  // What finish() returns belongs to this line, ahead of the CR LF.
  plain_.output_.append(mapping_.finish());
  plain_.endLine();
}
