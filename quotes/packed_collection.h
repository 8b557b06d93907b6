#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "quotes/quotation_collection.h"

// A table of entries packed at compile time into one array of characters and two tables of
// offsets. It holds no pointer, so it is read-only data that a position-independent program
// does not relocate at start-up.
template <std::size_t kCharacters, std::size_t kLines, std::size_t kEntries>
struct PackedCollection {
  char characters[kCharacters];
  // Line i is characters[lineStarts[i]] up to characters[lineStarts[i + 1]].
  std::uint16_t lineStarts[kLines + 1];
  // Entry i is lines entryStarts[i] up to entryStarts[i + 1].
  std::uint16_t entryStarts[kEntries + 1];

  static constexpr std::size_t lineCount() { return kLines; }

  constexpr std::string_view line(std::size_t index) const {
    return {characters + lineStarts[index],
            static_cast<std::size_t>(lineStarts[index + 1] - lineStarts[index])};
  }
};

consteval std::size_t characterCount(std::span<const QuotationEntry> entries) {
  std::size_t count = 0;
  for (const QuotationEntry& entry : entries) {
    for (const std::string_view line : entry.lines) count += line.size();
  }
  return count;
}

consteval std::size_t lineCount(std::span<const QuotationEntry> entries) {
  std::size_t count = 0;
  for (const QuotationEntry& entry : entries) count += entry.lines.size();
  return count;
}

consteval bool everyEntryHasALine(std::span<const QuotationEntry> entries) {
  for (const QuotationEntry& entry : entries) {
    if (entry.lines.empty()) return false;
  }
  return true;
}

// The entries of kTable, an array with static storage, packed line after line in their order.
template <const auto& kTable>
consteval auto packCollection() {
  constexpr std::size_t kCharacters = characterCount(kTable);
  constexpr std::size_t kLines = lineCount(kTable);
  constexpr std::size_t kEntries = std::size(kTable);
  static_assert(kCharacters <= UINT16_MAX && kLines <= UINT16_MAX, "offsets are 16 bits");

  PackedCollection<kCharacters, kLines, kEntries> packed{};
  std::size_t character = 0;
  std::size_t line = 0;
  for (std::size_t entry = 0; entry < kEntries; ++entry) {
    packed.entryStarts[entry] = static_cast<std::uint16_t>(line);
    for (const std::string_view text : kTable[entry].lines) {
      packed.lineStarts[line++] = static_cast<std::uint16_t>(character);
      for (const char each : text) packed.characters[character++] = each;
    }
  }
  packed.entryStarts[kEntries] = static_cast<std::uint16_t>(line);
  packed.lineStarts[kLines] = static_cast<std::uint16_t>(character);
  return packed;
}
