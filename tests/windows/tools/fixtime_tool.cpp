// FIXTIME.EXE HOUR MINUTE SECOND HUNDREDTHS freezes the clock of every program started after it
// at that time of day: it writes the time to FAKETIME.RC in the current folder, which
// libfaketime, preloaded into the session's wine processes, reads at each reading of the clock.

#include "tests/windows/tools/tool_support.h"

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  char line[64];
  // Half a hundredth more, so that converting the fraction cannot round down to the one before.
  const int size = std::snprintf(line, sizeof line, "2026-01-01 %02d:%02d:%02d.%02d5\n",
                                 numberArgument(argc, argv, 1), numberArgument(argc, argv, 2),
                                 numberArgument(argc, argv, 3), numberArgument(argc, argv, 4));
  if (size <= 0) return 1;
  return writeWholeFile("FAKETIME.RC", std::string_view(line, static_cast<std::size_t>(size))) ? 0
                                                                                               : 1;
}
