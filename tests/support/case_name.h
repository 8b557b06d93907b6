#pragma once

#include <cctype>
#include <string>
#include <string_view>

// A test name for a parameterised case, from its description: "last-row start: the row above"
// becomes "LastRowStartTheRowAbove". GoogleTest takes letters, digits and underscores only.
inline std::string caseName(std::string_view description) {
  std::string name;
  bool wordStart = true;
  for (const char character : description) {
    const auto byte = static_cast<unsigned char>(character);
    if (std::isalnum(byte) == 0) {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(byte)) : character;
    wordStart = false;
  }
  return name;
}
