#pragma once

// The control sequences the program sends a terminal, in one list: the drawing and the restore
// after a signal must agree on them.

#include <array>
#include <cstddef>
#include <string_view>

inline constexpr std::string_view kControlSequenceStart = "\x1b[";
inline constexpr std::string_view kHideCursor = "\x1b[?25l";
inline constexpr std::string_view kShowCursor = "\x1b[?25h";
inline constexpr std::string_view kWholeScreenScrolls = "\x1b[r";
// Setting the scroll region homes the cursor; these keep it where it was.
inline constexpr std::string_view kSaveCursor =
    "\x1b"
    "7";
inline constexpr std::string_view kRestoreCursor =
    "\x1b"
    "8";

// What a run cut short puts back in one write: the whole screen scrolls again, the cursor stays
// where it is and is shown.
inline constexpr std::size_t kScreenRestoreSize =
    kSaveCursor.size() + kWholeScreenScrolls.size() + kRestoreCursor.size() + kShowCursor.size();

constexpr std::array<char, kScreenRestoreSize> screenRestoreBytes() {
  std::array<char, kScreenRestoreSize> bytes{};
  std::size_t at = 0;
  for (const std::string_view part :
       {kSaveCursor, kWholeScreenScrolls, kRestoreCursor, kShowCursor}) {
    for (const char byte : part) bytes[at++] = byte;
  }
  return bytes;
}

inline constexpr std::array<char, kScreenRestoreSize> kScreenRestoreBytes = screenRestoreBytes();
inline constexpr std::string_view kScreenRestore(kScreenRestoreBytes.data(),
                                                 kScreenRestoreBytes.size());
