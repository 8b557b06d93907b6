#pragma once

#include <gtest/gtest.h>

#include "tests/support/child_process.h"
#include "tests/support/required_tool.h"

// A test that runs the built program with its clock frozen by the real libfaketime, which it
// therefore needs.
class FrozenClockTest : public testing::Test {
 protected:
  void SetUp() override { REQUIRE_TOOL(fakeTimeLibrary(), "libfaketime (package faketime)"); }
};

template <typename Case>
class FrozenClockTestWithParam : public FrozenClockTest,
                                 public testing::WithParamInterface<Case> {};
