/*
 * Checks how smaller texture levels are picked out of a larger raw one. DecimateLevel walks
 * backwards from the last source byte and fills the target from its end, and
 * DecimationSourceLength tells how many bytes that walk needs. With factor f and source height H,
 * each target pixel steps back f bytes, and each change of column a further (f - 1) * H. Sources
 * that are too short and sizes that overflow give an empty result instead of a level.
 */
#include "texshrink/decimate_level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "assets/level_header.h"
#include "raw_level.h"

namespace {

using platform::ByteBuffer;
using texshrink::DecimateLevel;
using texshrink::DecimationSourceLength;
using texshrink_test::At;
using texshrink_test::Counting;

// Each level is half the one before, rounded down, so 37 goes 18, 9, 4, 2, 1. Sizes of zero or
// below are raised to 1 as well.
TEST(DecimateLevel, LevelSizesHalveFromTheHeaderNeverBelowOne) {
  struct Case {
    int32_t width, height;
    int32_t widths[8], heights[8];
  };
  const Case cases[] = {
      {100, 37, {100, 50, 25, 12, 6, 3, 1, 1}, {37, 18, 9, 4, 2, 1, 1, 1}},
      {64, 128, {64, 32, 16, 8, 4, 2, 1, 1}, {128, 64, 32, 16, 8, 4, 2, 1}},
      {0, -5, {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    const auto sizes = assets::LevelSizes(c.width, c.height);
    // The array counts from 0 while level names count from 1, so sizes[0] is X1.
    for (int k = 0; k < 8; ++k) {
      EXPECT_EQ(sizes[k].width, c.widths[k]) << c.width << " level " << k + 1;
      EXPECT_EQ(sizes[k].height, c.heights[k]) << c.height << " level " << k + 1;
    }
  }
}

TEST(DecimateLevel, SmallLevelsPickTheBytesCountedFromTheLast) {
  struct Case {
    size_t sourceLength;
    int32_t sourceHeight, factor, width, height;
    ByteBuffer expected;
  };
  // In the first case the reads are 15 and 13, then 13 - 2 - 4 = 7 for the next column, then 5.
  // Stored from the end, that gives 5, 7, 13, 15. With height 5 they are 19, 17, then 17 - 2 - 5 =
  // 10, then 8.
  const Case cases[] = {
      {16, 4, 2, 2, 2, {5, 7, 13, 15}},
      // Height 5 does not halve evenly: the left column drifts one byte on, into column 1.
      {20, 5, 2, 2, 2, {8, 10, 17, 19}},
      {1, 1, 128, 1, 1, {0}},
      {16, 4, 4, 1, 1, {15}},
  };
  for (const Case& c : cases) {
    ByteBuffer source(c.sourceLength);
    // Every byte holds its own position, so the expected values are the offsets that were read.
    std::iota(source.begin(), source.end(), uint8_t{0});
    EXPECT_EQ(DecimateLevel(source, c.sourceHeight, c.factor, c.width, c.height), c.expected)
        << c.sourceLength << " bytes, f " << c.factor;
  }
}

TEST(DecimateLevel, EvenHalvingKeepsEveryFthPixelUpAndLeftOfTheLast) {
  // A 64 x 64 flat from its X2 (32 x 32), and X4 of a 64 x 64 sprite from X1.
  const ByteBuffer flat = Counting(32 * 32);
  const auto sizes = assets::LevelSizes(64, 64);
  for (int level = 3; level <= 7; ++level) {
    // The source is already X2, so X3 has factor 2 and side 16, and X7 has factor 32 and side 1.
    const int32_t f = 1 << (level - 2), side = sizes[level - 1].width;
    ASSERT_EQ(side, 64 >> (level - 1));
    std::optional<ByteBuffer> built = DecimateLevel(flat, 32, f, side, side);
    ASSERT_TRUE(built) << level;
    ASSERT_EQ(built->size(), static_cast<size_t>(side * side));
    for (int x = 0; x < side; ++x) {
      for (int y = 0; y < side; ++y) {
        // When the sizes divide evenly, the pick is the last pixel of each f x f block: for f = 2,
        // target 0, 0 comes from source 1, 1.
        EXPECT_EQ(At(*built, side, x, y), At(flat, 32, f * x + f - 1, f * y + f - 1))
            << "X" << level << " " << x << "," << y;
      }
    }
  }
  // Factor 64 is larger than the source itself, yet a single target pixel needs no step back and
  // takes just the last byte.
  EXPECT_EQ(DecimateLevel(flat, 32, 64, 1, 1), ByteBuffer{flat.back()});

  const ByteBuffer sprite = Counting(64 * 64);
  std::optional<ByteBuffer> x4 = DecimateLevel(sprite, 64, 8, 8, 8);
  ASSERT_TRUE(x4);
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) EXPECT_EQ(At(*x4, 8, x, y), At(sprite, 64, 8 * x + 7, 8 * y + 7));
  }
}

TEST(DecimateLevel, ExtraBytesAtTheStartOfALongerSourceAreNeverRead) {
  const ByteBuffer exact = Counting(37 * 20);
  // Reads are counted from the end, so 100 bytes put in front must not change the result.
  ByteBuffer longer(100 + exact.size(), 0xEE);
  std::copy(exact.begin(), exact.end(), longer.begin() + 100);
  for (int32_t f : {2, 4, 8}) {
    const int32_t width = 37 / f, height = 20 / f;
    std::optional<ByteBuffer> fromExact = DecimateLevel(exact, 20, f, width, height);
    ASSERT_TRUE(fromExact) << f;
    EXPECT_EQ(DecimateLevel(longer, 20, f, width, height), fromExact) << f;
  }
}

TEST(DecimateLevel, ASourceTooShortForItsReadsBuildsNothing) {
  struct Case {
    int32_t sourceHeight, factor, width, height;
    uint64_t needed;
  };
  // The length needed is f * (w * h - 1) + (w - 1) * (f - 1) * H + 1. For the first row that is 2
  // * 3 + 1 * 1 * 4 + 1 = 11.
  const Case cases[] = {
      {4, 2, 2, 2, 11},   // 4 x 4: the reads end at byte 5, five before the start
      {5, 2, 2, 2, 12},   // 4 x 5
      {1, 2, 8, 1, 22},   // 16 x 1: one row, below the factor, with several target columns
      {1, 128, 1, 1, 1},  // 1 x 1
  };
  for (const Case& c : cases) {
    ASSERT_EQ(DecimationSourceLength(c.sourceHeight, c.factor, c.width, c.height), c.needed);
    // The exact length must work and one byte less must fail, so the limit is pinned from both
    // sides.
    const ByteBuffer enough = Counting(c.needed), shortOne = Counting(c.needed - 1);
    EXPECT_TRUE(DecimateLevel(enough, c.sourceHeight, c.factor, c.width, c.height)) << c.needed;
    EXPECT_FALSE(DecimateLevel(shortOne, c.sourceHeight, c.factor, c.width, c.height)) << c.needed;
  }
}

TEST(DecimateLevel, HugeSizesAreRefusedWithoutOverflowOrAllocation) {
  const int32_t big = 2147483647;
  // 128 * (big * big - 1) does not fit 64 bits.
  EXPECT_EQ(DecimationSourceLength(big, 128, big, big), std::nullopt);
  EXPECT_EQ(DecimateLevel(Counting(64), big, 128, big, big), std::nullopt);
  // The largest level a header can give: big / 2 on each side, read from big rows.
  const uint64_t half = big / 2;
  EXPECT_EQ(DecimationSourceLength(big, 2, half, half),
            2 * (half * half - 1) + (half - 1) * uint64_t{big} + 1);
  EXPECT_EQ(DecimateLevel(Counting(64), big, 2, half, half), std::nullopt);
  // A source height of zero is refused too, even though one target pixel would need only one byte.
  EXPECT_EQ(DecimationSourceLength(0, 2, 1, 1), std::nullopt);
}

}  // namespace
