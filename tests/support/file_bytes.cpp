/*
 * Copies through stream buffer iterators, which skip no whitespace; an empty file yields an empty
 * string, not nullopt.
 */
#include "tests/support/file_bytes.h"

#include <fstream>
#include <iterator>

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
