#include "random/ieee_bits.h"
#include <gtest/gtest.h>
TEST(Placeholder4, Builds) { EXPECT_EQ(singleFromFraction24(0).bits, 0u); }
