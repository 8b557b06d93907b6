#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// End-to-end tests need real tools. Where one is missing the test is skipped on a developer's
// machine, but under CI (CI=true) that is a failure.
inline bool runningUnderCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string(ci) == "true";
}

#define REQUIRE_TOOL(path, name)                                                    \
  do {                                                                              \
    const std::string requiredPath = (path);                                        \
    if (requiredPath.empty() || !std::filesystem::exists(requiredPath)) {           \
      if (runningUnderCi()) FAIL() << (name) << " is required under CI: not found"; \
      GTEST_SKIP() << (name) << " not found";                                       \
    }                                                                               \
  } while (false)
