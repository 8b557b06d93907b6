#include "console/pc_screen_policy.h"

namespace {

constexpr std::uint8_t kOneLineCursor = 7;
constexpr std::uint8_t kOneLineMonochromeCursor = 12;

bool isOrdinaryTextMode(const DisplayState& state) {
  const bool ordinaryColumns = state.columns == 80 || state.columns == 40;
  const bool ordinaryRows = state.rows == kStandardTextRows || state.rows == 43 || state.rows == 50;
  return state.textMode && ordinaryColumns && ordinaryRows;
}

TextMode switchTarget(const DisplayState& state) {
  if (state.monochrome) return TextMode::kMonochrome80x25;
  return state.columns == 40 ? TextMode::kColour40x25 : TextMode::kColour80x25;
}

}  // namespace

DisplayState PcScreenPolicy::displayToDrawOn(Display& display, const DisplayState& found) const {
  if (isOrdinaryTextMode(found)) return found;
  const TextMode mode = switchTarget(found);
  display.switchMode(mode);
  // The switch clears the screen and printing starts top left; the cursor shape found is the one
  // the end of the run goes back to.
  const TextModeSize size = textModeSize(mode);
  DisplayState switched = found;
  switched.columns = size.columns;
  switched.rows = size.rows;
  switched.textMode = true;
  switched.cursorRow = 1;
  switched.cursorColumn = 1;
  return switched;
}

CursorShape PcScreenPolicy::endCursorShape(const DisplayState& drawnOn) const {
  const CursorShape found = drawnOn.cursorShape;
  if (found.visible && found.startLine <= found.endLine) return found;
  const bool monochromeLine = drawnOn.monochrome && drawnOn.rows == kStandardTextRows;
  const std::uint8_t line = monochromeLine ? kOneLineMonochromeCursor : kOneLineCursor;
  return CursorShape{line, line, true};
}
