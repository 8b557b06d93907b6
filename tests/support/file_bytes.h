#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The whole content of a file, byte for byte; nothing if it cannot be opened.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);
