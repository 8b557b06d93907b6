/*
 * Pins the generator's seeding, stepping and period to exact state values.
 */
#include "random/random_generator.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(RandomGenerator, StartsFromTheInitialState) {
  EXPECT_EQ(RandomGenerator{}.state, 0x050000u);
}

TEST(RandomGenerator, SeedReplacesBits8To23AndKeepsTheLowByte) {
  RandomGenerator generator;
  generator.state = 0x1234AB;
  generator.seed(widenToDouble(Single{0x3F800000}));  // 1.0
  // The top word of 1.0 is 0x3FF0 and the next is 0, so the fold is 0x3FF0; 0xAB stays below it.
  EXPECT_EQ(generator.state, 0x3FF0ABu);
}

TEST(RandomGenerator, OneStep) {
  struct Case {
    std::uint32_t from;
    std::uint32_t to;
  };
  // From 0 the result is the increment alone; 0xFFFFFF is -1 modulo 2^24, which gives increment
  // minus multiplier.
  for (const Case c : {Case{0, 0x269EC3}, Case{0x050000, 0x179EC3}, Case{0xFFFFFF, 0x235AC6}}) {
    RandomGenerator generator;
    generator.state = c.from;
    const Single value = generator.nextValue();
    EXPECT_EQ(generator.state, c.to) << std::hex << c.from;
    EXPECT_EQ(value.bits, singleFromFraction24(c.to).bits);
  }
}

TEST(RandomGenerator, VisitsEveryStateBeforeRepeating) {
  RandomGenerator generator;
  const std::uint32_t start = generator.state;
  std::uint32_t steps = 0;
  do {
    generator.nextValue();
    ++steps;
    ASSERT_LE(generator.state, 0xFFFFFFu);
  } while (generator.state != start && steps <= (1u << 24));
  // The odd multiplier makes a step one-to-one, so the start is the first state to recur.
  EXPECT_EQ(steps, 1u << 24);
}

}  // namespace
