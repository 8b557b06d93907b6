#include "platform/posix/terminal_console.h"

#include <unistd.h>

#include "platform/posix/terminal_probe.h"
#include "platform/posix/terminal_restore.h"

Console& TerminalConsole::chosen() {
  if (chosen_ != nullptr) return *chosen_;
  const CharacterSet characterSet = localeCharacterSet();
  chosen_ = &plain_.emplace(STDOUT_FILENO, characterSet);

  if (!terminalTakesControlSequences()) return *chosen_;
  const std::optional<TerminalSize> size = terminalSize(STDOUT_FILENO);
  if (!size || size->rows < 2 || size->columns < 1) return *chosen_;

  armTerminalRestore();
  const std::optional<CursorPosition> cursor = queryCursorPosition(STDOUT_FILENO);
  if (!cursor) {
    disarmTerminalRestore();
    return *chosen_;
  }
  display_.emplace(STDOUT_FILENO, characterSet, *size, *cursor);
  chosen_ = &screen_.emplace(*display_);
  return *chosen_;
}

void TerminalConsole::printText(std::string_view text) {
  chosen().printText(text);
}

void TerminalConsole::endLine() {
  chosen().endLine();
}

void TerminalConsole::finishRun() {
  if (chosen_ == nullptr) return;
  chosen_->finishRun();
  disarmTerminalRestore();
}
