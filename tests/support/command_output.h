#pragma once

#include <string>

// Runs a shell command and returns what it wrote on standard output.
std::string commandOutput(const std::string& command);
