/*
 * Reads a shell command's output to its end; a failed popen gives an empty string.
 */
#include "tests/support/command_output.h"

#include <stdio.h>

#include "tests/support/child_process.h"

std::string commandOutput(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string output = readAll(fileno(pipe));
  pclose(pipe);
  return output;
}
