/*
 * Checks the text screen against an in-memory display that records stores, scrolls, flushes and
 * cursor changes. One table of scenes gives a display as found, the lines printed and the rows
 * expected; a second covers the cursor shape shown at the end. Single tests cover the first read,
 * hiding, flushing and displays too small to draw on. Display, policy and screen are built
 * together; where row contents matter, the rows are filled with letters before the first output,
 * so that untouched, overwritten and scrolled-in rows can be told apart.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/pc_screen_policy.h"
#include "tests/support/case_name.h"
#include "tests/support/memory_display.h"

namespace {

// Fills one row of 80 columns exactly and two rows of 40, so the line end after it must not add an
// empty row.
const std::string kRule80(80, '\xCD');
const std::string kBanner = "Quipfolio (3)";
// Longer than 40 columns, with a word across column 40.
const std::string kLongLine = "  A line of fifty characters wraps inside a word.";

// The letter MemoryDisplay::fillRowsWithLetters puts on a row.
char letter(int row) {
  // Rows count from 1 and the letters start over after 26: row 1 gives 'a', row 25 'y', row 43
  // 'q'. A scrolled scene names the row a line came from, so letter(8) on row 1 means seven
  // scrolls.
  return static_cast<char>('a' + (row - 1) % 26);
}

// A display as the screen finds it, and whether the screen treats it as a PC text screen.
struct FoundDisplay {
  DisplayState state;
  PcDisplayState pc;
  bool pcScreen;
};

FoundDisplay textDisplay(std::uint16_t columns, std::uint16_t rows, std::uint16_t cursorRow,
                         std::uint16_t cursorColumn) {
  return FoundDisplay{DisplayState{columns, rows, cursorRow, cursorColumn},
                      PcDisplayState{true, false, {6, 7, true}}, true};
}

FoundDisplay graphicsDisplay(std::uint16_t columns, std::uint16_t rows) {
  // Row 10, column 5 is away from the top-left, so a screen that kept the found position after a
  // mode switch would miss the rows expected.
  FoundDisplay found = textDisplay(columns, rows, 10, 5);
  found.pc.textMode = false;
  return found;
}

FoundDisplay monochromeDisplay(std::uint16_t columns, std::uint16_t rows) {
  FoundDisplay found = textDisplay(columns, rows, 3, 1);
  found.pc.monochrome = true;
  found.pc.cursorShape = {11, 12, true};
  return found;
}

FoundDisplay terminalDisplay(std::uint16_t columns, std::uint16_t rows, std::uint16_t cursorRow,
                             std::uint16_t cursorColumn) {
  FoundDisplay found = textDisplay(columns, rows, cursorRow, cursorColumn);
  found.pcScreen = false;
  return found;
}

// The display found, and the screen drawn on it: with the PC policy or as a terminal.
struct DrawnScreen {
  explicit DrawnScreen(const FoundDisplay& found)
      : display(found.state, found.pc),
        policy(display),
        screen(found.pcScreen ? Screen(display, policy) : Screen(display)) {}

  // Members are initialised in this order. The policy is built on the display and the screen
  // refers to both, so moving the screen up would hand it members not yet constructed.
  MemoryDisplay display;
  PcScreenPolicy policy;
  Screen screen;
};

// A row as expected: the given text from column 1, then `rest` up to the last column.
struct RowExpectation {
  std::uint16_t row;
  std::string text;
  // '?' marks a row that the text fills, where no rest is left to compare; should the text fall
  // short, blanks are expected.
  char rest;
};

struct Scene {
  const char* name;
  FoundDisplay display;
  std::vector<std::string> lines;
  std::vector<RowExpectation> rows;
  std::uint16_t cursorRow;  // the print position after the last line
  // One for each line end or wrap that would leave the window, plus one for a start on the last
  // row: six lines from row 25 give 1 + 6 = 7.
  int scrolls;
  std::optional<TextMode> switchedTo;
};

// Six lines, the first one empty: it ends the row the cursor was found on, so the banner starts on
// a fresh row. From row 1 the print position ends on row 7.
const std::vector<std::string> kRun = {"", kBanner, kRule80, "", "  First line.", "  ... Someone"};

// A row drawn over keeps its letters after the text, since a line end clears nothing; a row
// scrolled in is blank, and so is each row after a mode switch. Wrapping ignores words: at 40
// columns the long line leaves "insid" at the end of row 7 and "e a word." on row 8. In the 7x3
// terminal, abcdefg goes to row 1 and hij to row 2; the line end then scrolls the window of two
// rows, which brings hij to row 1.
std::vector<Scene> scenes() {
  return {
      {"80x25 from the top",
       textDisplay(80, 25, 1, 1),
       kRun,
       {{1, "", 'a'},
        {2, kBanner, 'b'},
        {3, kRule80, '?'},
        {4, "", 'd'},
        {5, "  First line.", 'e'},
        {6, "  ... Someone", 'f'},
        {7, "", 'g'},
        {25, "", 'y'}},
       7,
       0,
       std::nullopt},
      {"mid-row start: the empty line ends that row",
       textDisplay(80, 25, 5, 30),
       kRun,
       {{5, "", 'e'},
        {6, kBanner, 'f'},
        {7, kRule80, '?'},
        {8, "", 'h'},
        {9, "  First line.", 'i'}},
       11,
       0,
       std::nullopt},
      {"mid-row start: text goes on at the cursor",
       textDisplay(80, 25, 5, 30),
       {"abc", "def"},
       {{5, std::string(29, 'e') + "abc", 'e'}, {6, "def", 'f'}},
       7,
       0,
       std::nullopt},
      {"last-row start: a scroll first, then an empty row above the banner",
       textDisplay(80, 25, 25, 1),
       kRun,
       {{1, "", letter(8)},
        {17, "", letter(24)},
        {18, "", ' '},
        {19, kBanner, ' '},
        {20, kRule80, '?'},
        {21, "", ' '},
        {22, "  First line.", ' '},
        {23, "  ... Someone", ' '},
        {24, "", ' '},
        {25, "", 'y'}},
       24,
       7,
       std::nullopt},
      {"last-row start: the row above, same column, blank",
       textDisplay(80, 25, 25, 40),
       {"abc", "def"},
       {{21, "", letter(24)},
        {22, std::string(39, ' ') + "abc", ' '},
        {23, "def", ' '},
        {24, "", ' '},
        {25, "", 'y'}},
       24,
       3,
       std::nullopt},
      {"40 columns: the rule takes two rows, long lines split between characters",
       textDisplay(40, 25, 1, 1),
       {"", kBanner, kRule80, "", std::string(40, 'F'), kLongLine, "end"},
       {{1, "", 'a'},
        {2, kBanner, 'b'},
        {3, kRule80.substr(0, 40), '?'},
        {4, kRule80.substr(40), '?'},
        {5, "", 'e'},
        {6, std::string(40, 'F'), '?'},
        {7, kLongLine.substr(0, 40), '?'},
        {8, kLongLine.substr(40), 'h'},
        {9, "end", 'i'}},
       10,
       0,
       std::nullopt},
      {"43 rows: a window of 42",
       textDisplay(80, 43, 43, 1),
       {"one", "two"},
       {{39, "", letter(42)},
        {40, "one", ' '},
        {41, "two", ' '},
        {42, "", ' '},
        {43, "", letter(43)}},
       42,
       3,
       std::nullopt},
      {"50 rows: a window of 49",
       textDisplay(80, 50, 49, 1),
       {"one", "two"},
       {{47, "one", letter(49)}, {48, "two", ' '}, {49, "", ' '}, {50, "", letter(50)}},
       49,
       2,
       std::nullopt},
      {"monochrome 80x25 is used as found",
       monochromeDisplay(80, 25),
       {"one"},
       {{3, "one", 'c'}, {4, "", 'd'}},
       4,
       0,
       std::nullopt},
      {"graphics mode of 40 columns: switched to 40x25, cleared, from the top-left",
       graphicsDisplay(40, 25),
       {"", kBanner, kRule80, "", "x"},
       {{1, "", ' '},
        {2, kBanner, ' '},
        {3, kRule80.substr(0, 40), '?'},
        {4, kRule80.substr(40), '?'},
        {5, "", ' '},
        {6, "x", ' '},
        {25, "", ' '}},
       7,
       0,
       TextMode::kColour40x25},
      {"graphics mode of 80 columns: switched to 80x25",
       graphicsDisplay(80, 30),
       {"", kBanner},
       {{1, "", ' '}, {2, kBanner, ' '}, {3, "", ' '}},
       3,
       0,
       TextMode::kColour80x25},
      {"text mode of 30 rows: switched to 80x25",
       textDisplay(80, 30, 12, 12),
       {"", kBanner},
       {{1, "", ' '}, {2, kBanner, ' '}},
       3,
       0,
       TextMode::kColour80x25},
      {"text mode of 40 columns and 30 rows: 40 columns kept",
       textDisplay(40, 30, 12, 12),
       {"", kLongLine},
       {{2, kLongLine.substr(0, 40), '?'}, {3, kLongLine.substr(40), ' '}},
       4,
       0,
       TextMode::kColour40x25},
      {"text mode of 132 columns: switched to 80x25",
       textDisplay(132, 25, 12, 12),
       {"", kBanner},
       {{2, kBanner, ' '}},
       3,
       0,
       TextMode::kColour80x25},
      {"monochrome text of another size: switched to monochrome 80x25",
       monochromeDisplay(80, 28),
       {"", kBanner},
       {{2, kBanner, ' '}},
       3,
       0,
       TextMode::kMonochrome80x25},
      {"terminal of any size is used as it is",
       terminalDisplay(100, 30, 30, 1),
       {"one"},
       {{27, "", letter(29)}, {28, "one", ' '}, {29, "", ' '}, {30, "", letter(30)}},
       29,
       2,
       std::nullopt},
      {"tiny terminal: a long line wraps, then scrolls",
       terminalDisplay(7, 3, 1, 1),
       {"abcdefghij"},
       {{1, "hij", 'b'}, {2, "", ' '}, {3, "", 'c'}},
       2,
       1,
       std::nullopt},
  };
}

void PrintTo(const Scene& scene, std::ostream* out) {
  *out << scene.name;
}

class ScreenScene : public testing::TestWithParam<Scene> {};

TEST_P(ScreenScene, DrawsTheExpectedRows) {
  const Scene& scene = GetParam();
  SCOPED_TRACE(scene.name);
  DrawnScreen drawn(scene.display);
  MemoryDisplay& display = drawn.display;
  Screen& screen = drawn.screen;
  display.fillRowsWithLetters();
  for (const std::string& line : scene.lines) {
    screen.printText(line);
    screen.endLine();
  }
  screen.finishRun();

  EXPECT_EQ(display.switchedTo, scene.switchedTo);
  // Read after the run, because a switch can change the width, as from 132 to 80 columns.
  const std::uint16_t columns = display.state().columns;
  for (const RowExpectation& expected : scene.rows) {
    // Cut to the width so that the unsigned subtraction below cannot wrap around.
    const std::string text = expected.text.substr(0, columns);
    const std::string row =
        text + std::string(columns - text.size(), expected.rest == '?' ? ' ' : expected.rest);
    EXPECT_EQ(display.rowText(expected.row), row) << "row " << expected.row;
  }
  EXPECT_EQ(display.scrolls, scene.scrolls);
  ASSERT_TRUE(display.shownCursor.has_value());
  EXPECT_EQ(display.shownCursor->row, scene.cursorRow);
  EXPECT_EQ(display.shownCursor->column, 1);
  EXPECT_TRUE(display.faults.empty()) << display.faults.front();
}

// Test names must be unique and hold only letters, digits and underscores, so the scene's wording
// goes through caseName; two scenes must not end up with the same result.
INSTANTIATE_TEST_SUITE_P(Scenes, ScreenScene, testing::ValuesIn(scenes()),
                         [](const testing::TestParamInfo<Scene>& param) {
                           return caseName(param.param.name);
                         });

TEST(Screen, LeavesTheDisplayAloneUntilTheFirstOutput) {
  const FoundDisplay found = graphicsDisplay(80, 30);
  DrawnScreen drawn(found);
  MemoryDisplay& display = drawn.display;
  Screen& screen = drawn.screen;

  EXPECT_EQ(display.stateReads, 0);

  // Even an empty text counts as the first output: the display is read and switched and its cursor
  // hidden, though there is nothing to store.
  screen.printText("");
  EXPECT_EQ(display.stateReads, 1);
  EXPECT_EQ(display.switchedTo, TextMode::kColour80x25);
  EXPECT_FALSE(display.cursorVisible);
}

// The cursor is given back only by a run that took it: with no output there was no read and no
// hiding, so finishing has nothing to undo.
TEST(Screen, FinishingWithoutOutputLeavesTheCursorAlone) {
  const FoundDisplay found = textDisplay(80, 25, 5, 5);
  DrawnScreen drawn(found);
  MemoryDisplay& display = drawn.display;
  Screen& screen = drawn.screen;

  screen.finishRun();
  EXPECT_EQ(display.stateReads, 0);
  EXPECT_FALSE(display.shownCursor.has_value());
}

TEST(Screen, HidesTheCursorWhileDrawingAndFlushesEveryLine) {
  const FoundDisplay found = textDisplay(80, 25, 1, 1);
  DrawnScreen drawn(found);
  MemoryDisplay& display = drawn.display;
  Screen& screen = drawn.screen;

  for (const std::string& line : kRun) {
    screen.printText(line);
    screen.endLine();
  }
  EXPECT_EQ(display.cursorHides, 1);
  EXPECT_FALSE(display.cursorVisible);
  // One flush per line end, six here; finishing adds the seventh.
  EXPECT_EQ(display.flushes, static_cast<int>(kRun.size()));
  screen.finishRun();
  EXPECT_TRUE(display.cursorVisible);
  EXPECT_EQ(display.flushes, static_cast<int>(kRun.size()) + 1);
  EXPECT_TRUE(display.faults.empty()) << display.faults.front();
}

TEST(Screen, SendsEachRowOfALineAsOneStore) {
  const FoundDisplay found = textDisplay(40, 25, 1, 1);
  DrawnScreen drawn(found);
  MemoryDisplay& display = drawn.display;
  Screen& screen = drawn.screen;

  // 80 characters over 40 columns fill rows 1 and 2; the display is called once for each row, not
  // once for each character.
  screen.printText(kRule80);
  EXPECT_EQ(display.stores, 2);
}

TEST(Screen, ShowsTheCursorInTheLastColumnAfterAFullRowWithoutLineEnd) {
  const FoundDisplay found = textDisplay(40, 25, 1, 1);
  DrawnScreen drawn(found);
  MemoryDisplay& display = drawn.display;
  Screen& screen = drawn.screen;

  // The forty characters leave the column at 41, one past the end. The wrap waits for the next
  // character, so the row is still 1, and the cursor is shown in column 40 because there is no
  // column 41.
  screen.printText(std::string(40, 'x'));
  screen.finishRun();
  ASSERT_TRUE(display.shownCursor.has_value());
  EXPECT_EQ(display.shownCursor->row, 1);
  EXPECT_EQ(display.shownCursor->column, 40);
}

TEST(Screen, DrawsNothingOnADisplayWithoutRoomForAWindowOfTwoRows) {
  for (const FoundDisplay& found : {terminalDisplay(80, 1, 1, 1), terminalDisplay(80, 2, 1, 1),
                                    terminalDisplay(7, 2, 2, 3), terminalDisplay(0, 25, 1, 1)}) {
    SCOPED_TRACE(testing::Message() << found.state.columns << "x" << found.state.rows);
    EXPECT_FALSE(hasRoomForWindow(found.state.columns, found.state.rows));
    DrawnScreen drawn(found);
    MemoryDisplay& display = drawn.display;
    Screen& screen = drawn.screen;
    display.fillRowsWithLetters();

    screen.printText(kBanner);
    screen.endLine();
    screen.finishRun();
    EXPECT_EQ(display.stores, 0);
    EXPECT_EQ(display.scrolls, 0);
    EXPECT_EQ(display.cursorHides, 0);
    // A cursor that was never hidden must not be shown by finishing either.
    EXPECT_FALSE(display.shownCursor.has_value());
  }
  // The smallest size that passes: one column, and two window rows above the last.
  EXPECT_TRUE(hasRoomForWindow(1, 3));
}

struct ShapeCase {
  const char* name;
  FoundDisplay display;
  CursorShape found;
  CursorShape expected;
};

void PrintTo(const ShapeCase& shapeCase, std::ostream* out) {
  *out << shapeCase.name;
}

class CursorShapeRule : public testing::TestWithParam<ShapeCase> {};

TEST_P(CursorShapeRule, ShowsTheExpectedShape) {
  const ShapeCase& shapeCase = GetParam();
  FoundDisplay found = shapeCase.display;
  found.pc.cursorShape = shapeCase.found;
  DrawnScreen drawn(found);
  MemoryDisplay& display = drawn.display;
  Screen& screen = drawn.screen;

  // Without output the run would finish without showing a cursor, and there would be no shape to
  // compare.
  screen.printText("x");
  screen.endLine();
  screen.finishRun();
  ASSERT_TRUE(display.shownCursor.has_value());
  const CursorShape shown = display.shownCursor->shape;
  EXPECT_EQ(shown.startLine, shapeCase.expected.startLine);
  EXPECT_EQ(shown.endLine, shapeCase.expected.endLine);
  EXPECT_TRUE(shown.visible);
}

// A visible shape whose start line is not greater than its end line is kept, even a single line
// such as 6 to 6. A hidden or reversed one becomes a single line: 7 in colour, 12 in monochrome
// with 25 rows, 7 in monochrome with 43. The rule follows the mode drawn on, so 28 monochrome
// rows, switched to 25, give 12.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CursorShapeRule,
    testing::Values(
        ShapeCase{"colour, shape kept", textDisplay(80, 25, 1, 1), {6, 7, true}, {6, 7, true}},
        ShapeCase{"block kept", textDisplay(80, 25, 1, 1), {0, 7, true}, {0, 7, true}},
        ShapeCase{"one line kept", textDisplay(80, 25, 1, 1), {6, 6, true}, {6, 6, true}},
        ShapeCase{"colour, hidden", textDisplay(80, 25, 1, 1), {6, 7, false}, {7, 7, true}},
        ShapeCase{"colour, start below end", textDisplay(80, 25, 1, 1), {7, 6, true}, {7, 7, true}},
        ShapeCase{
            "monochrome, shape kept", monochromeDisplay(80, 25), {11, 12, true}, {11, 12, true}},
        ShapeCase{"monochrome 25 rows, hidden",
                  monochromeDisplay(80, 25),
                  {11, 12, false},
                  {12, 12, true}},
        ShapeCase{"monochrome 25 rows, start below end",
                  monochromeDisplay(80, 25),
                  {13, 12, true},
                  {12, 12, true}},
        ShapeCase{
            "monochrome 43 rows, hidden", monochromeDisplay(80, 43), {11, 12, false}, {7, 7, true}},
        ShapeCase{"switched to monochrome, hidden",
                  monochromeDisplay(80, 28),
                  {11, 12, false},
                  {12, 12, true}},
        ShapeCase{"switched from graphics, shape kept",
                  graphicsDisplay(40, 25),
                  {6, 7, true},
                  {6, 7, true}}),
    [](const testing::TestParamInfo<ShapeCase>& param) { return caseName(param.param.name); });

}  // namespace
