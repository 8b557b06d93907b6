/*
 * Checks the path from a time of day to a selection number with worked examples, with the scaling
 * of every state, and with every hundredth of a day against a floating-point reference. The worked
 * examples go through the steps of drawSelectionNumber one by one and then call it whole, so a
 * failure shows which step went wrong. The literal 214 and the count bounds hold for a collection
 * of 214 entries and have to change with its size.
 */
#include "random/selection_draw.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "quotes/quotation_collection.h"
#include "random/random_generator.h"
#include "random/time_value.h"
#include "tests/support/draw_reference.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/worked_draws.h"

namespace {

constexpr std::uint32_t kHundredthsPerDay = 8'640'000;

TEST(SelectionDraw, WorkedDrawsFromTheTimeOfDayToTheSelectionNumber) {
  for (const WorkedDraw& draw : kWorkedDraws) {
    SCOPED_TRACE(draw.hundredths);
    EXPECT_EQ(hundredthsSinceMidnight(draw.time), draw.hundredths);

    FixedClock clock(draw.time);
    const Single timeValue = timeOfDaySeconds(clock);
    EXPECT_EQ(timeValue.bits, draw.timeValueBits);
    const Double seed = widenToDouble(timeValue);
    EXPECT_EQ(foldOf(seed), draw.fold);

    RandomGenerator generator;
    generator.seed(seed);
    EXPECT_EQ(generator.state, draw.stateAfterSeeding);
    const Single drawValue = generator.nextValue();
    EXPECT_EQ(generator.state, draw.stateAfterStep);
    EXPECT_EQ(drawValue.bits, singleFromFraction24(draw.stateAfterStep).bits);
    EXPECT_EQ(scaleToSelectionNumber(generator.state, kQuotationCount), draw.selectionNumber);

    // The first clock was already read above, so a second one is needed to count the readings of a
    // single draw.
    FixedClock drawClock(draw.time);
    EXPECT_EQ(drawSelectionNumber(drawClock, kQuotationCount), draw.selectionNumber);
    EXPECT_EQ(drawClock.readings, 1) << "the clock is read exactly once per draw";
  }
}

TEST(SelectionDraw, ScalesTheExtremesAndTheRoundingTrap) {
  struct Case {
    std::uint32_t state;
    std::int16_t selectionNumber;
  };
  // 0x2EA77A is 3057530; times 214 it is 654311420, which is 4 below 39 * 2^24, so the shift gives
  // 38 and the result is 39.
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{0xFFFFFF, 214}, Case{0x2EA77A, 39}}) {
    EXPECT_EQ(scaleToSelectionNumber(c.state, kQuotationCount), c.selectionNumber)
        << std::hex << c.state;
  }
  // The draw value of 0x2EA77A times 214 lies 4 * 2^-24 below 39: rounded to single it is 39.
  const float drawValue = std::bit_cast<float>(singleFromFraction24(0x2EA77A).bits);
  EXPECT_EQ(static_cast<int>(drawValue * 214.0f) + 1, 40)
      << "single-precision rounding should have shown the trap this guards against";
}

// The integer form against the product formed exactly in the host's double precision, for every
// state the generator can hold.
TEST(SelectionDraw, IntegerScalingMatchesTheExactProductForEveryState) {
  for (std::uint32_t state = 0; state <= RandomGenerator::kStateMask; ++state) {
    const float drawValue = static_cast<float>(state) / 16777216.0f;
    // 24 bits times the 8 bits of 214 need at most 32, so a double holds the product exactly and
    // floor sees no rounding error.
    const double product = static_cast<double>(drawValue) * 214.0;
    const auto expected = static_cast<std::int16_t>(std::floor(product) + 1.0);
    if (scaleToSelectionNumber(state, kQuotationCount) != expected) {
      FAIL() << "state " << std::hex << state << ": " << std::dec
             << scaleToSelectionNumber(state, kQuotationCount) << " instead of " << expected;
    }
  }
}

// Every hundredth of a day, drawn the exact integer way and the hardware floating-point way.
TEST(SelectionDraw, IntegerFormMatchesFloatingPointOverTheWholeDay) {
  // 215 slots let the numbers 1 to 214 index their own counts, with slot 0 there to catch a result
  // below the range.
  std::vector<std::uint32_t> drawsPerNumber(215, 0);
  std::vector<bool> foldSeen(1u << 16, false);

  for (std::uint32_t hundredths = 0; hundredths < kHundredthsPerDay; ++hundredths) {
    const ReferenceDraw reference = referenceDraw(hundredths);
    const Single timeValue = singleFromQuotient(hundredths, 100);
    const Double seed = widenToDouble(timeValue);
    // A new generator for each time, as in drawSelectionNumber: its low state byte starts at 0, so
    // the draw depends on the fold alone. At midnight the fold is 0, the step gives 0x269EC3 and
    // the selection number is 33.
    RandomGenerator generator;
    generator.seed(seed);
    const Single drawValue = generator.nextValue();
    const std::int16_t selectionNumber = scaleToSelectionNumber(generator.state, kQuotationCount);

    // Many states share one selection number, so the values on the way are compared too; an error
    // in them could leave the number unchanged.
    const bool same = timeValue.bits == reference.timeValueBits && foldOf(seed) == reference.fold &&
                      generator.state == reference.stateAfterStep &&
                      drawValue.bits == reference.drawValueBits &&
                      selectionNumber == reference.selectionNumber;
    if (!same) {
      FAIL() << "hundredths " << hundredths << ": time value " << std::hex << timeValue.bits
             << " vs " << reference.timeValueBits << ", fold " << foldOf(seed) << " vs "
             << reference.fold << std::dec << ", number " << selectionNumber << " vs "
             << reference.selectionNumber;
    }
    // Dividing in double and then rounding to single gives the same time value.
    if (std::bit_cast<std::uint32_t>(static_cast<float>(hundredths / 100.0)) != timeValue.bits) {
      FAIL() << "double division differs at hundredths " << hundredths;
    }
    ++drawsPerNumber[static_cast<std::size_t>(selectionNumber)];
    foldSeen[foldOf(seed)] = true;
  }

  EXPECT_EQ(drawsPerNumber[0], 0u);
  for (std::size_t number = 1; number <= 214; ++number) {
    // An even share would be 8,640,000 / 214, about 40,374 draws; the bounds hold each number
    // close to it.
    EXPECT_GE(drawsPerNumber[number], 40'291u) << "selection number " << number;
    EXPECT_LE(drawsPerNumber[number], 40'510u) << "selection number " << number;
  }
  // With all 65,536 folds present, the times of day reach every state that seeding a new generator
  // can give.
  for (std::size_t fold = 0; fold < foldSeen.size(); ++fold) {
    ASSERT_TRUE(foldSeen[fold]) << "fold " << fold << " never occurs";
  }
}

}  // namespace
