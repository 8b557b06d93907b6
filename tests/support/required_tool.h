#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/ci.h"

// End-to-end tests need real tools. Where one is missing the test is skipped on a developer's
// machine, but under CI (CI=true) that is a failure.

#define REQUIRE_TOOL(path, name)                                                    \
  do {                                                                              \
    const std::string requiredPath = (path);                                        \
    if (requiredPath.empty() || !std::filesystem::exists(requiredPath)) {           \
      if (runningUnderCi()) FAIL() << (name) << " is required under CI: not found"; \
      GTEST_SKIP() << (name) << " not found";                                       \
    }                                                                               \
  } while (false)
