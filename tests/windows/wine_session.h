#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct WineSession {
  std::filesystem::path wine;                   // the wine command
  std::filesystem::path wineserver;             // its server
  std::filesystem::path prefix;                 // made on first use, kept in the build tree
  std::filesystem::path folder;                 // the current folder of the session, emptied first
  std::vector<std::filesystem::path> programs;  // copied into the folder
  std::string fakeTimeLibrary;                  // preloaded into every wine process
  std::vector<std::string> environment;         // more "NAME=value" for the session
};

// Runs batch lines in one `wine cmd /c` on a pseudo-terminal of 80 by 25, so that each program
// finds the console as the one before left it. Returns an empty string, or what went wrong.
std::string runWineSession(const WineSession& session, const std::vector<std::string>& batchLines);
