#pragma once

#include <cstdlib>
#include <string_view>

// Under CI (CI=true) a missing tool fails an end-to-end test; on a developer's machine the test
// is skipped.
inline bool runningUnderCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string_view(ci) == "true";
}
