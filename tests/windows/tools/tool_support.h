#pragma once

// Small helpers shared by the Windows test tools.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

inline int numberArgument(int argc, char** argv, int at) {
  return at < argc ? std::atoi(argv[at]) : 0;
}

// Writes bytes to a new file; false if it cannot.
inline bool writeWholeFile(const char* path, const void* bytes, std::size_t size) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes, 1, size, file) == size;
  return std::fclose(file) == 0 && written;
}

inline bool writeWholeFile(const char* path, std::string_view text) {
  return writeWholeFile(path, text.data(), text.size());
}

inline HANDLE consoleOutput() {
  return GetStdHandle(STD_OUTPUT_HANDLE);
}
