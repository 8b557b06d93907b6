#pragma once

#include <cstdint>
#include <string_view>

// The version of MS-DOS, as function 30h reports it: the minor version is a decimal number
// (2.10 is 2 and 10).
struct SystemVersion {
  std::uint8_t major;
  std::uint8_t minor;
};

// What the start-up makes of the version, before anything else.
enum class VersionVerdict {
  kRuns,          // 2.10 or later
  kRefused,       // 2.0 up to 2.10: kVersionFailureMessage, then kVersionFailureStatus
  kReturnAtOnce,  // older than 2.0, which knows no exit status: back to the system, silently
};

inline constexpr std::string_view kVersionFailureMessage =
    "\r\nrun-time error R6004\r\n- DOS 2.10 or later required";
inline constexpr std::uint8_t kVersionFailureStatus = 255;

constexpr VersionVerdict versionVerdict(SystemVersion version) {
  if (version.major < 2) return VersionVerdict::kReturnAtOnce;
  if (version.major == 2 && version.minor < 10) return VersionVerdict::kRefused;
  return VersionVerdict::kRuns;
}

// What a critical error during a write is answered with (AL of INT 24h): the write fails, and the
// program goes on. "Fail" is known from MS-DOS 3.1 on; an older system is told to ignore the error.
inline constexpr std::uint8_t kCriticalErrorIgnore = 0;
inline constexpr std::uint8_t kCriticalErrorFail = 3;

constexpr std::uint8_t criticalErrorAnswer(SystemVersion version) {
  if (version.major > 3 || (version.major == 3 && version.minor >= 10)) return kCriticalErrorFail;
  return kCriticalErrorIgnore;
}
