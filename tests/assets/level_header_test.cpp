/*
 * Pins the 12-byte level header, its reading from disk and the sizes derived from it. The parsing
 * tests build their bytes with Header and need no files; the file tests go through ReadLevelHeader
 * in a scratch folder and check the message together with the kind of fault. The rest covers the
 * bytes of a written header, the halved level sizes with their suffixes, and the level each asset
 * type starts from.
 */
#include "assets/level_header.h"

#include <gtest/gtest.h>

#include <climits>

#include "assets/asset_header.h"
#include "support/temp_dir.h"

namespace assets {
namespace {

using platform::ByteBuffer;
using testing_support::TempDir;

// Bytes 0-3 and any tail are filler the reader must skip.
ByteBuffer Header(uint32_t height, uint32_t width, size_t tail = 0) {
  ByteBuffer bytes = {0xAA, 0xBB, 0xCC, 0xDD};
  // Height goes in before width, lowest byte first: Header(20, 37) is AA BB CC DD, 14 00 00 00, 25
  // 00 00 00.
  for (uint32_t value : {height, width}) {
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<uint8_t>(value >> (8 * k)));
  }
  bytes.resize(bytes.size() + tail, 0xEE);
  return bytes;
}

TEST(LevelHeader, HeightAtByteFourWidthAtByteEightSignedLittleEndian) {
  struct Case {
    ByteBuffer bytes;
    int32_t width, height;
  };
  // Width and height differ in each case, so swapped fields fail. 0x01020304 has four different
  // bytes, so a wrong byte order fails too, and 0x80000000 must come out as INT32_MIN because the
  // fields are signed.
  const Case cases[] = {
      {Header(20, 37), 37, 20},
      {Header(0x01020304, 0x0A0B0C0D, 9), 0x0A0B0C0D, 0x01020304},  // the tail is not read
      {Header(0xFFFFFFFD, 0x80000000), INT32_MIN, -3},
      {Header(static_cast<uint32_t>(-3), static_cast<uint32_t>(-70000), 28), -70000, -3},
  };
  for (const Case& c : cases) {
    std::optional<LevelHeader> header = ParseLevelHeader(c.bytes);
    // ASSERT rather than EXPECT, as the next lines dereference the optional.
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, c.width);
    EXPECT_EQ(header->height, c.height);
  }
}

TEST(LevelHeader, FewerThanTwelveBytesHoldNoHeader) {
  ByteBuffer full = Header(20, 37);
  // The width ends at offset 11, so even 11 bytes, which hold a whole height, lack the width's
  // last byte.
  for (size_t size = 0; size < 12; ++size) {
    EXPECT_FALSE(ParseLevelHeader(ByteBuffer(full.begin(), full.begin() + size))) << size;
  }
}

TEST(LevelHeader, AFileIsFoundWhateverTheCaseOfItsPath) {
  TempDir dir(true);
  dir.Write("decompile/SPRITE/TROOA1.H", Header(20, 37));
  std::string problem;
  // Both the case and the separators differ from the path written above, so the lookup has to
  // bridge the two.
  std::optional<LevelHeader> header = ReadLevelHeader("decompile\\sprite\\trooa1.h", problem);
  ASSERT_TRUE(header) << problem;
  EXPECT_EQ(header->width, 37);
  EXPECT_EQ(header->height, 20);
}

TEST(LevelHeader, MissingShortOrFolderHeadersNameTheFile) {
  TempDir dir(true);
  dir.Write("decompile/SPRITE/SEVEN.H", ByteBuffer(7, 1));
  dir.Write("decompile/SPRITE/ELEVEN.H", ByteBuffer(11, 1));  // height readable, width not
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
    // Starts as a fault that no case expects, so a reader that leaves it unset fails the
    // comparison.
    LevelHeaderFault fault = LevelHeaderFault::kUnreadable;
    EXPECT_FALSE(ReadLevelHeader(c.path, problem, &fault)) << c.path;
    EXPECT_EQ(problem, c.problem);
    EXPECT_EQ(fault, c.fault) << c.path;
  }
}

TEST(LevelHeaderBytes, HoldHeightThenWidthAfterFourZeroBytes) {
  // -2 in two's complement is FE FF FF FF, lowest byte first; the width 37 follows at byte 8.
  EXPECT_EQ(LevelHeaderBytes(37, -2),
            (std::vector<uint8_t>{0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 37, 0, 0, 0}));
}

TEST(LevelSizes, HalveEachLevelNeverBelowOne) {
  struct Case {
    int32_t width, height;
    std::vector<std::pair<int32_t, int32_t>> levels;
  };
  // Halving drops the fraction and the result is then raised to at least 1: 37, 18, 9, 4, 2, 1, 1,
  // 1. Zero and negative sizes are 1 from the first level on, and INT_MIN must pass through
  // without overflow.
  const Case cases[] = {
      {37, 20, {{37, 20}, {18, 10}, {9, 5}, {4, 2}, {2, 1}, {1, 1}, {1, 1}, {1, 1}}},
      {64, 64, {{64, 64}, {32, 32}, {16, 16}, {8, 8}, {4, 4}, {2, 2}, {1, 1}, {1, 1}}},
      {1, 300, {{1, 300}, {1, 150}, {1, 75}, {1, 37}, {1, 18}, {1, 9}, {1, 4}, {1, 2}}},
      {0, 8, {{1, 8}, {1, 4}, {1, 2}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}},
      {-5, INT_MIN, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}},
  };
  for (const Case& c : cases) {
    auto sizes = LevelSizes(c.width, c.height);
    // The array counts from 0 but levels are named from 1: sizes[0] is the full size, level X1.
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

TEST(FirstLevel, SpritesAndTexturesFromOneFlatsFromTwoOthersNone) {
  EXPECT_EQ(FirstLevel(kSprite), 1);
  EXPECT_EQ(FirstLevel(kTexture), 1);
  EXPECT_EQ(FirstLevel(kFlat), 2);
  // A lower-case or empty type gets no level rather than a default one.
  for (const char* type : {kImage, kTransparentImage, kPalette, k555Palette, "sprite", ""}) {
    EXPECT_EQ(FirstLevel(type), std::nullopt) << type;
  }
}

}  // namespace
}  // namespace assets
