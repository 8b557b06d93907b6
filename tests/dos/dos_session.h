#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Runs batch lines in a fresh headless DOSBox, with `folder` as drive C: and the programs under
// test copied into it. Returns an empty string, or what went wrong.
std::string runDosSession(const std::filesystem::path& folder, const std::filesystem::path& config,
                          const std::vector<std::string>& batchLines);
