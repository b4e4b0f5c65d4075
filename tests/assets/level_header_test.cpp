/*
 * Checks the sizes and suffixes of the picture levels and the level header in both directions,
 * reading and writing. `Header` builds raw bytes independently of the code under test, the
 * temporary folder holds them as files, and `ReadLevelHeader` must return the signed sizes or else
 * a message and a fault value that fit the cause.
 */
#include "assets/level_header.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/temp_dir.h"

namespace assets {
namespace {

using testing_support::TempDir;

std::vector<uint8_t> Header(int32_t height, int32_t width, size_t size = 12) {
  // The buffer has at least 12 bytes while both values are stored, so a short `size` cannot cause
  // a write past the end; the cut comes afterwards.
  std::vector<uint8_t> bytes(std::max<size_t>(size, 12), 0xEE);
  for (int b = 0; b < 4; ++b) {
    // The cast to unsigned keeps the bit pattern of negative sizes: -3 is stored as FD FF FF FF.
    bytes[4 + b] = static_cast<uint8_t>(static_cast<uint32_t>(height) >> (8 * b));
    bytes[8 + b] = static_cast<uint8_t>(static_cast<uint32_t>(width) >> (8 * b));
  }
  bytes.resize(size);
  return bytes;
}

// Halves round down and stop at 1, each side on its own: 37 gives 18, 9, 4, 2, 1 while 20 gives
// 10, 5, 2, 1. A zero or negative side counts as 1 from the first level on.
TEST(LevelSizes, HalveEachLevelNeverBelowOne) {
  struct Case {
    int32_t width, height;
    std::vector<std::pair<int32_t, int32_t>> levels;
  };
  const Case cases[] = {
      {37, 20, {{37, 20}, {18, 10}, {9, 5}, {4, 2}, {2, 1}, {1, 1}, {1, 1}, {1, 1}}},
      {64, 64, {{64, 64}, {32, 32}, {16, 16}, {8, 8}, {4, 4}, {2, 2}, {1, 1}, {1, 1}}},
      {1, 300, {{1, 300}, {1, 150}, {1, 75}, {1, 37}, {1, 18}, {1, 9}, {1, 4}, {1, 2}}},
      {0, 8, {{1, 8}, {1, 4}, {1, 2}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}},
      {-5, INT_MIN, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}},
  };
  for (const Case& c : cases) {
    auto sizes = LevelSizes(c.width, c.height);
    // `k` counts from 0 but levels from 1, hence `k + 1` in the messages. Each row above needs
    // `kLevelCount` pairs, since the vector index is not checked.
    for (int k = 0; k < kLevelCount; ++k) {
      EXPECT_EQ(sizes[k].width, c.levels[k].first)
          << c.width << "x" << c.height << " level " << k + 1;
      EXPECT_EQ(sizes[k].height, c.levels[k].second)
          << c.width << "x" << c.height << " level " << k + 1;
    }
  }
  EXPECT_EQ(LevelSuffix(1), ".X1");
  EXPECT_EQ(LevelSuffix(8), ".X8");
}

TEST(LevelHeader, HeightAtByteFourWidthAtByteEightSigned) {
  TempDir dir(true);
  dir.Write("decompile/SPRITE/TROOA1.H", Header(20, 37));
  dir.Write("decompile/SPRITE/NEG.H", Header(-3, -70000, 40));  // longer headers read the same
  std::string problem;
  std::optional<LevelHeader> h = ReadLevelHeader("decompile\\SPRITE\\TROOA1.H", problem);
  ASSERT_TRUE(h) << problem;
  EXPECT_EQ(h->width, 37);
  EXPECT_EQ(h->height, 20);
  h = ReadLevelHeader("decompile\\sprite\\neg.h", problem);
  ASSERT_TRUE(h) << problem;
  EXPECT_EQ(h->width, -70000);
  EXPECT_EQ(h->height, -3);
}

TEST(LevelHeader, BytesWrittenForToolsHoldHeightThenWidth) {
  // The arguments are width, then height, the reverse of the stored order: -2 fills bytes 4-7 and
  // 37 starts at byte 8.
  EXPECT_EQ(LevelHeaderBytes(37, -2),
            (std::vector<uint8_t>{0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 37, 0, 0, 0}));
}

TEST(LevelHeader, MissingShortOrFolderHeadersNameTheFile) {
  TempDir dir(true);
  dir.Write("decompile/SPRITE/SEVEN.H", Header(1, 1, 7));
  dir.Write("decompile/SPRITE/ELEVEN.H", Header(1, 1, 11));  // height readable, width not
  dir.MakeFolder("decompile/SPRITE/DIR.H");
  struct Case {
    const char* path;
    const char* problem;
    LevelHeaderFault fault;
  };
  const Case cases[] = {
      {"decompile\\SPRITE\\SEVEN.H",
       "'decompile\\SPRITE\\SEVEN.H' holds 7 bytes; a level header needs 12.",
       LevelHeaderFault::kTooShort},
      {"decompile\\SPRITE\\ELEVEN.H",
       "'decompile\\SPRITE\\ELEVEN.H' holds 11 bytes; a level header needs 12.",
       LevelHeaderFault::kTooShort},
      {"decompile\\SPRITE\\NONE.H", "Level header 'decompile\\SPRITE\\NONE.H' is missing.",
       LevelHeaderFault::kMissing},
      {"decompile\\SPRITE\\DIR.H", "Level header 'decompile\\SPRITE\\DIR.H' cannot be read.",
       LevelHeaderFault::kNotAFile},
  };
  for (const Case& c : cases) {
    std::string problem;
    // Preset to a fault that none of the cases expects, so a call that leaves it unset fails the
    // comparison.
    LevelHeaderFault fault = LevelHeaderFault::kUnreadable;
    EXPECT_FALSE(ReadLevelHeader(c.path, problem, &fault)) << c.path;
    EXPECT_EQ(problem, c.problem);
    EXPECT_EQ(fault, c.fault) << c.path;
  }
}

}  // namespace
}  // namespace assets
