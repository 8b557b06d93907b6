#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The number of selectable entries; selection numbers run from 1 to this.
inline constexpr std::int16_t kQuotationCount = 214;

// One quotation: 1 to 6 constant lines, each already laid out with its own spaces.
struct QuotationEntry {
  std::span<const std::string_view> lines;
};

// The constant table of all entries; entries[0] has selection number 1.
struct QuotationCollection {
  std::span<const QuotationEntry> entries;
};

// The whole collection, constant data that lives as long as the program.
const QuotationCollection& quotationCollection();

// The entry with the given selection number, from 1 to kQuotationCount. Any other number is a
// fault of the caller: a debug build stops there (a trap, no exception); others give entry 1.
const QuotationEntry& lookUpEntry(std::int16_t selectionNumber);
