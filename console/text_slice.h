#pragma once

// Slicing and copying text without the standard library's range checks. string_view's substr,
// copy and starts_with check their arguments and throw on a bad one; even where the check cannot
// fail, an unoptimised build keeps it, and with it the whole of the exception machinery. These
// clamp their bounds to the text instead.

#include <cstddef>
#include <string_view>

// At most count characters of text from start on; empty when start lies past the end.
constexpr std::string_view textSlice(std::string_view text, std::size_t start,
                                     std::size_t count = std::string_view::npos) {
  if (start > text.size()) return {};
  const std::size_t rest = text.size() - start;
  return std::string_view(text.data() + start, count < rest ? count : rest);
}

// Copies all of text to destination, which has room for it.
constexpr void copyText(std::string_view text, char* destination) {
  std::char_traits<char>::copy(destination, text.data(), text.size());
}
