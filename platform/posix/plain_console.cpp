#include "platform/posix/plain_console.h"

#include <unistd.h>

namespace {

void writeAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

void PlainConsole::printText(std::string_view text) {
  writeAll(text);
}

void PlainConsole::endLine() {
  writeAll("\r\n");
}
