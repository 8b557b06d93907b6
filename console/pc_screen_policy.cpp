#include "console/pc_screen_policy.h"

namespace {

constexpr std::uint8_t kOneLineCursor = 7;
constexpr std::uint8_t kOneLineMonochromeCursor = 12;

bool isOrdinaryTextMode(const DisplayState& state, const PcDisplayState& pc) {
  const bool ordinaryColumns = state.columns == 80 || state.columns == 40;
  const bool ordinaryRows = state.rows == kStandardTextRows || state.rows == 43 || state.rows == 50;
  return pc.textMode && ordinaryColumns && ordinaryRows;
}

TextMode switchTarget(const DisplayState& state, const PcDisplayState& pc) {
  if (pc.monochrome) return TextMode::kMonochrome80x25;
  return state.columns == 40 ? TextMode::kColour40x25 : TextMode::kColour80x25;
}

// The shape found, unless it was hidden or upside down; then one line at the bottom of the cell.
CursorShape endCursorShape(const PcDisplayState& pc, std::uint16_t rowsDrawnOn) {
  const CursorShape found = pc.cursorShape;
  if (found.visible && found.startLine <= found.endLine) return found;
  const bool monochromeLine = pc.monochrome && rowsDrawnOn == kStandardTextRows;
  const std::uint8_t line = monochromeLine ? kOneLineMonochromeCursor : kOneLineCursor;
  return CursorShape{line, line, true};
}

}  // namespace

DisplayState PcScreenPolicy::displayToDrawOn(const DisplayState& found) const {
  const PcDisplayState pc = display_.readPcState();
  if (isOrdinaryTextMode(found, pc)) {
    display_.keepCursorShape(endCursorShape(pc, found.rows));
    return found;
  }
  const TextMode mode = switchTarget(found, pc);
  display_.switchMode(mode);
  // The switch clears the screen and printing starts top left; the cursor shape found is the one
  // the end of the run goes back to.
  const TextModeSize size = textModeSize(mode);
  display_.keepCursorShape(endCursorShape(pc, size.rows));
  return DisplayState{size.columns, size.rows, 1, 1};
}
