/*
 * Checks the conversions between 8-bit channels and 15-bit colour words with tables of worked
 * values, and the reading of binary digits from text. Red sits in bits 0 to 4, green in bits 5 to
 * 9 and blue in bits 10 to 14.
 */
#include <gtest/gtest.h>

#include "gfx/gfx.h"

namespace {

TEST(ColourWords, PackingDropsTheLowBitsOfEachChannel) {
  struct Case {
    int red, green, blue;
    uint16_t word;
  };
  // Each channel is divided by 8 towards zero, then cut to five bits: -8 gives -1 and so 31, -7
  // gives 0, 264 gives 33 and so 1.
  const Case cases[] = {
      {255, 255, 255, 32767}, {255, 0, 0, 31},   {0, 255, 0, 992},  {0, 0, 255, 31744},
      {7, 7, 7, 0},           {8, 16, 24, 3137}, {256, 0, 0, 0},    {-8, 0, 0, 31},
      {-7, 0, 0, 0},          {0, -8, 0, 992},   {0, 0, 264, 1024},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GFX::Convert8888to555(c.red, c.green, c.blue), c.word)
        << c.red << ", " << c.green << ", " << c.blue;
  }
}

TEST(ColourWords, UnpackingGivesEachFieldTimesEight) {
  struct Case {
    uint16_t word;
    int red, green, blue;
  };
  const Case cases[] = {
      {GFX::Convert8888to555(201, 0, 0), 200, 0, 0},
      {32767, 248, 248, 248},
      {0x8000, 0, 0, 0},  // bit 15 is not read
      {0xFFFF, 248, 248, 248},
      {3137, 8, 16, 24},
      {0x7C00 | 0x0021, 8, 8, 248},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GFX::Convert555to8888_Red(c.word), c.red) << c.word;
    EXPECT_EQ(GFX::Convert555to8888_Green(c.word), c.green) << c.word;
    EXPECT_EQ(GFX::Convert555to8888_Blue(c.word), c.blue) << c.word;
  }
}

TEST(ColourWords, BinToDecReadsBinaryDigitsBehindAPercentSign) {
  struct Case {
    std::string text;
    int value;
  };
  // Reading stops at the first other character, so 10201 gives binary 10, which is 2.
  const Case cases[] = {
      {"101", 5},
      {"%101", 5},
      {"10201", 2},
      {"2", 0},
      {"", 0},
      {"%", 0},
      {" 101", 0},
      {"-101", 0},
      {"%-101", 0},
      {std::string(32, '1'), -1},
      {"1" + std::string(32, '0') + "11", 3},  // only the last 32 digits count
      {"1" + std::string(31, '0'), INT32_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(GFX::BinToDec(c.text), c.value) << "'" << c.text << "'";
}

}  // namespace
