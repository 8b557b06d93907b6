/*
 * Runs the drawing code over many display sizes, starting positions and quotation texts, and
 * checks rules that must hold for each run instead of exact rows. Each run takes a fresh display
 * filled with letters, prints a banner and one entry line by line, and finishes. The last row, the
 * count of stored characters and the cursor are then compared with what was known beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/pc_screen_policy.h"
#include "console/screen.h"
#include "quotes/quotation_collection.h"
#include "tests/support/memory_display.h"

namespace {

struct Size {
  std::uint16_t columns;
  std::uint16_t rows;
  bool textMode;
  bool pcScreen;  // false: a terminal
};

// Ordinary modes, modes that get switched, and terminals of all sorts of sizes.
const Size kSizes[] = {
    {80, 25, true, true},   {40, 25, true, true},  {80, 43, true, true},  {80, 50, true, true},
    {40, 50, true, true},   {80, 30, true, true},  {132, 60, true, true}, {40, 25, false, true},
    {80, 30, false, true},  {1, 3, true, false},   {3, 3, true, false},   {7, 3, true, false},
    {39, 9, true, false},   {41, 24, true, false}, {79, 25, true, false}, {81, 26, true, false},
    {200, 70, true, false}, {80, 25, true, false},
};

// Start positions at both edges, next to them and in the middle, counted from 1. Small counts
// repeat values: 3 gives 1, 2, 1, 2, 3.
std::vector<std::uint16_t> startPlaces(std::uint16_t count) {
  return {1, 2, static_cast<std::uint16_t>(count / 2), static_cast<std::uint16_t>(count - 1),
          count};
}

TEST(ScreenProperty, NeverStoresOnTheLastRowNorLeavesTheWindow) {
  const std::string rule(80, '\xCD');
  const QuotationCollection& collection = quotationCollection();
  int runs = 0;
  for (const Size& size : kSizes) {
    for (const std::uint16_t startRow : startPlaces(size.rows)) {
      for (const std::uint16_t startColumn : startPlaces(size.columns)) {
        // Every entry at the ordinary size, a spread of them at the others.
        const std::size_t step = size.columns == 80 && size.rows == 25 ? 1 : 7;
        for (std::size_t entry = 0; entry < collection.entries.size(); entry += step) {
          SCOPED_TRACE(testing::Message()
                       << size.columns << "x" << size.rows << " from " << startRow << ","
                       << startColumn << ", entry " << entry + 1);
          const DisplayState state{size.columns, size.rows, startRow, startColumn};
          MemoryDisplay display(state, PcDisplayState{size.textMode, false, {6, 7, true}});
          display.fillRowsWithLetters();
          const std::string lastRowBefore = display.rowText(size.rows);

          std::vector<std::string_view> lines = {"", "Quipfolio (3)", rule, ""};
          for (const std::string_view line : collection.entries[entry].lines) {
            lines.push_back(line);
          }
          std::size_t characters = 0;
          // The screen keeps a pointer to the policy and a reference to the display, so both must
          // outlive it.
          const PcScreenPolicy policy(display);
          Screen screen = size.pcScreen ? Screen(display, policy) : Screen(display);
          for (const std::string_view line : lines) {
            screen.printText(line);
            screen.endLine();
            characters += line.size();
          }
          screen.finishRun();
          ++runs;

          ASSERT_TRUE(display.faults.empty()) << display.faults.front();
          const std::uint16_t rows = display.state().rows;
          // A mode switch clears the display, so the last row is blank at the new width; otherwise
          // it must still hold its letters.
          const std::string expectedLastRow =
              display.switchedTo ? std::string(display.state().columns, ' ') : lastRowBefore;
          ASSERT_EQ(display.rowText(rows), expectedLastRow);
          // A character dropped or stored twice at a wrap would upset this count.
          ASSERT_EQ(display.storedCharacters, characters);
          ASSERT_TRUE(display.shownCursor.has_value());
          ASSERT_EQ(display.shownCursor->column, 1);
        }
      }
    }
  }
  // Guards against a nearly empty collection: seven entries would give 750 runs, eight give 1200.
  EXPECT_GT(runs, 1000);
}

}  // namespace
