#include "random/ieee_bits.h"
#include <gtest/gtest.h>
TEST(Placeholder3, Builds) { EXPECT_EQ(singleFromFraction24(0).bits, 0u); }
