/*
 * Checks the two decisions taken from the MS-DOS version, whether the program runs and how a
 * critical error is answered, with versions on both sides of each limit.
 */
#include "app/version_rule.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionRule, RunsFrom210RefusesFrom20AndReturnsAtOnceBelow) {
  struct Case {
    SystemVersion version;
    VersionVerdict verdict;
  };
  // 2.9 and 2.10 differ only if the minor version is compared as a whole number, 9 < 10. 1.25
  // shows that a high minor version does not make up for a low major one.
  for (const Case c :
       {Case{{0, 0}, VersionVerdict::kReturnAtOnce}, Case{{1, 25}, VersionVerdict::kReturnAtOnce},
        Case{{2, 0}, VersionVerdict::kRefused}, Case{{2, 9}, VersionVerdict::kRefused},
        Case{{2, 10}, VersionVerdict::kRuns}, Case{{2, 11}, VersionVerdict::kRuns},
        Case{{3, 0}, VersionVerdict::kRuns}, Case{{255, 255}, VersionVerdict::kRuns}}) {
    SCOPED_TRACE(std::to_string(c.version.major) + "." + std::to_string(c.version.minor));
    EXPECT_EQ(versionVerdict(c.version), c.verdict);
  }
}

TEST(VersionRule, CriticalErrorsFailFrom31AndAreIgnoredBelow) {
  struct Case {
    SystemVersion version;
    std::uint8_t answer;
  };
  // 4.0 must fail the write although its minor version is below 10: that limit applies to major
  // version 3 only.
  for (const Case c : {Case{{2, 10}, kCriticalErrorIgnore}, Case{{3, 0}, kCriticalErrorIgnore},
                       Case{{3, 9}, kCriticalErrorIgnore}, Case{{3, 10}, kCriticalErrorFail},
                       Case{{3, 30}, kCriticalErrorFail}, Case{{4, 0}, kCriticalErrorFail},
                       Case{{5, 0}, kCriticalErrorFail}, Case{{7, 10}, kCriticalErrorFail}}) {
    SCOPED_TRACE(std::to_string(c.version.major) + "." + std::to_string(c.version.minor));
    EXPECT_EQ(criticalErrorAnswer(c.version), c.answer);
  }
}

}  // namespace
