/*
 * Checks bilinear resizing in two ways: small pictures with results worked out by hand, and random
 * pictures compared sample by sample with ReferenceResize, a plain second implementation. Both
 * rest on the same rule: a target sample's centre is mapped into the source, the two nearest
 * samples per axis are blended, and the result is truncated, not rounded. Axis holds that rule for
 * one axis, and ReferenceResize applies it to columns and rows. A change to the arithmetic in
 * either implementation can break the exact comparison.
 */
#include "platform/resize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using platform::PixelBuffer;
using platform::PixelFormat;
using platform::ResizeBilinear;

// The samples are given row by row and must number width * height; a grey row holds one byte per
// pixel, so x indexes it directly.
PixelBuffer Grey(int width, int height, const std::vector<uint8_t>& samples) {
  PixelBuffer picture(width, height, PixelFormat::kGrey);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.Row(y)[x] = samples[y * width + x];
  }
  return picture;
}

int GreyAt(const PixelBuffer& picture, int x, int y) {
  return picture.Row(y)[x];
}

// One axis of the definition: the position of target sample i, its two source samples and the
// weight of the second.
float Axis(float scale, int i, int size, int& p0, int& p1) {
  // Halving has scale 2, so target 0 maps to 0.5 * 2 - 0.5 = 0.5, midway between samples 0 and 1.
  // The sum is done in double and then narrowed to float; doing it in float throughout could
  // change the last bit and with it a truncated result.
  const float position = static_cast<float>((i + 0.5) * scale - 0.5);
  p0 = static_cast<int>(std::floor(position));
  float weight = position - static_cast<float>(p0);
  p1 = p0 + 1;
  // Enlarging 3 samples to 5 has scale 0.6: target 0 maps to -0.2 and target 4 to 2.2. Both fall
  // beyond the outer sample centres, so the edge sample is used alone, and p1 never points outside
  // the source.
  if (p0 < 0) {
    p0 = 0, weight = 0, p1 = p0;
  } else if (p0 >= size - 1) {
    p0 = size - 1, weight = 0, p1 = p0;
  }
  return weight;
}

// Written from the definition step by step, on an RGBA copy read through pixel words, with
// nothing worked out ahead: an independent check of the optimised resize.
PixelBuffer ReferenceResize(const PixelBuffer& source, int width, int height) {
  const int ws = source.Width(), hs = source.Height();
  PixelBuffer rgba(ws, hs, PixelFormat::kRgba);
  for (int y = 0; y < hs; ++y) {
    // Pixel words give each layout the same four byte channels, so a single loop below serves
    // grey, RGB and RGBA.
    for (int x = 0; x < ws; ++x) rgba.SetPixel(x, y, source.Pixel(x, y));
  }
  const float xs = static_cast<float>(ws) / static_cast<float>(width);
  const float ys = static_cast<float>(hs) / static_cast<float>(height);
  PixelBuffer target(width, height, source.Format());
  for (int y = 0; y < height; ++y) {
    int y0, y1;
    const float wy = Axis(ys, y, hs, y0, y1);
    for (int x = 0; x < width; ++x) {
      int x0, x1;
      const float wx = Axis(xs, x, ws, x0, x1);
      uint32_t word = 0;
      // Each pass handles one byte of the word, alpha included, with no channel influencing
      // another.
      for (int shift = 0; shift < 32; shift += 8) {
        auto sample = [&](int px, int py) { return double((rgba.Pixel(px, py) >> shift) & 0xFF); };
        double p00 = sample(x0, y0), p10 = sample(x1, y0);
        double p01 = sample(x0, y1), p11 = sample(x1, y1);
        double top = p00 + (p10 - p00) * wx;
        double bottom = p01 + (p11 - p01) * wx;
        // Columns are blended first, then the two rows. The weights are floats, but the blending
        // is done in double, and truncation happens once, at the very end.
        double v = top + (bottom - top) * wy;
        word |= static_cast<uint32_t>(std::trunc(v)) << shift;
      }
      target.SetPixel(x, y, word);
    }
  }
  return target;
}

TEST(Resize, HalvingTwoByTwoTruncatesTheMeanOfTheFourSamples) {
  // 0, 255, 0, 255 in either arrangement give 127.5, truncated.
  EXPECT_EQ(GreyAt(ResizeBilinear(Grey(2, 2, {0, 255, 0, 255}), 1, 1), 0, 0), 127);
  EXPECT_EQ(GreyAt(ResizeBilinear(Grey(2, 2, {0, 255, 255, 0}), 1, 1), 0, 0), 127);
  // The sum is 101, and 101 / 4 = 25.25 gives 25.
  EXPECT_EQ(GreyAt(ResizeBilinear(Grey(2, 2, {10, 20, 30, 41}), 1, 1), 0, 0), 25);
}

TEST(Resize, AlphaIsInterpolatedLikeTheColoursWithoutWeighting) {
  PixelBuffer pair(2, 1, PixelFormat::kRgba);
  pair.SetPixel(0, 0, 0x00000000u);
  pair.SetPixel(1, 0, 0xFFFF0000u);
  // Red and alpha each average 0 and 255 to 127. Weighting by alpha would ignore the transparent
  // pixel's black and leave red at 255.
  PixelBuffer half = ResizeBilinear(pair, 1, 1);
  EXPECT_EQ(half.Format(), PixelFormat::kRgba);
  EXPECT_EQ(half.Pixel(0, 0), 0x7F7F0000u);  // (127, 0, 0, 127)
}

// Quartering a 16 x 16 source: target (x, y) weighs only the samples 4x + 1 and 4x + 2 per
// axis, each with 0.5. A single bright sample shows exactly which targets see it.
TEST(Resize, QuarteringBlendsTheTwoMiddleSamplesOfEachGroupOfFour) {
  for (int sy = 0; sy < 16; ++sy) {
    for (int sx = 0; sx < 16; ++sx) {
      std::vector<uint8_t> samples(256, 0);
      samples[sy * 16 + sx] = 255;
      PixelBuffer quarter = ResizeBilinear(Grey(16, 16, samples), 4, 4);
      auto middle = [](int s) { return s % 4 == 1 || s % 4 == 2; };
      for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
          // The bright sample carries weight 0.5 on each axis, so a target that sees it gets 255 /
          // 4 = 63.75, truncated to 63; outer samples of a group reach no target.
          bool seen = x == sx / 4 && y == sy / 4 && middle(sx) && middle(sy);
          EXPECT_EQ(GreyAt(quarter, x, y), seen ? 63 : 0)
              << sx << "," << sy << " -> " << x << "," << y;
        }
      }
    }
  }
}

TEST(Resize, OnePixelFromSixtyFourBlendsSamples31And32Equally) {
  std::vector<uint8_t> row(64, 255);
  row[31] = 100;
  row[32] = 201;
  // The centre maps to 0.5 * 64 - 0.5 = 31.5, so the result is (100 + 201) / 2 = 150.5, truncated;
  // the 255s around the pair must not leak in.
  EXPECT_EQ(GreyAt(ResizeBilinear(Grey(64, 1, row), 1, 1), 0, 0), 150);
  std::vector<uint8_t> square(64 * 64, 0);
  square[31 * 64 + 31] = 40, square[31 * 64 + 32] = 80, square[32 * 64 + 31] = 120;
  square[32 * 64 + 32] = 161;
  // The four middle samples sum to 401, and 401 / 4 = 100.25 gives 100.
  EXPECT_EQ(GreyAt(ResizeBilinear(Grey(64, 64, square), 1, 1), 0, 0), 100);
}

TEST(Resize, AOnePixelWideOrHighSourceBlendsOnlyAlongTheOtherAxis) {
  const std::vector<uint8_t> line = {0, 9, 20, 40, 81, 100, 200, 255};
  const int expected[4] = {4, 30, 90, 227};  // mean of the pairs (2y, 2y + 1), truncated
  // The axis of size 1 has no second sample to blend with, so a read beside or below the single
  // line would show up here.
  PixelBuffer tall = ResizeBilinear(Grey(1, 8, line), 1, 4);
  PixelBuffer wide = ResizeBilinear(Grey(8, 1, line), 4, 1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(GreyAt(tall, 0, i), expected[i]) << i;
    EXPECT_EQ(GreyAt(wide, i, 0), expected[i]) << i;
  }
  EXPECT_EQ(GreyAt(ResizeBilinear(Grey(1, 1, {77}), 1, 1), 0, 0), 77);
}

TEST(Resize, KeepsTheSourceLayout) {
  for (PixelFormat format : {PixelFormat::kGrey, PixelFormat::kRgb, PixelFormat::kRgba}) {
    PixelBuffer source(2, 2, format);
    source.SetPixel(0, 0, 0x10204080u);
    source.SetPixel(1, 0, 0x30608000u);
    source.SetPixel(0, 1, 0x50A0C0FFu);
    source.SetPixel(1, 1, 0x70E0FF40u);
    PixelBuffer half = ResizeBilinear(source, 1, 1);
    ASSERT_EQ(half.Format(), format);
    // Indexed by the format's number, so kGrey, kRgb and kRgba must stay 0, 1 and 2. Green, for
    // example, sums to 64 + 128 + 192 + 255 = 639, and 639 / 4 truncates to 159 (0x9F). The grey
    // value 0x80 is the mean of the red bytes, the part of each word a grey picture keeps.
    const uint32_t means[] = {0xFF808080u, 0xFF809F6Fu, 0x40809F6Fu};
    EXPECT_EQ(half.Pixel(0, 0), means[static_cast<int>(format)]) << static_cast<int>(format);
  }
}

TEST(Resize, MatchesTheReferenceBitForBitOnRandomPictures) {
  // The fixed seed makes each run use the same pictures, so a failure can be repeated.
  std::mt19937 random(20261221);
  struct Case {
    int ws, hs, wd, hd;
  };
  // The sizes mix exact halvings, uneven ratios, a one-pixel-wide source and reductions to a
  // single row; 3 x 3 to 5 x 7 is the one enlargement and so the one case that reaches the clamped
  // edges on both sides.
  const Case cases[] = {{64, 128, 32, 64}, {64, 128, 8, 16}, {64, 128, 1, 1},  {37, 20, 18, 10},
                        {37, 20, 4, 2},    {100, 37, 3, 1},  {5, 3, 2, 1},     {7, 13, 3, 6},
                        {1, 9, 1, 4},      {255, 3, 127, 1}, {33, 33, 16, 16}, {3, 3, 5, 7}};
  for (PixelFormat format : {PixelFormat::kGrey, PixelFormat::kRgb, PixelFormat::kRgba}) {
    for (const Case& c : cases) {
      PixelBuffer source(c.ws, c.hs, format);
      for (int y = 0; y < c.hs; ++y) {
        for (int x = 0; x < c.ws; ++x) source.SetPixel(x, y, random());
      }
      PixelBuffer mine = ResizeBilinear(source, c.wd, c.hd);
      PixelBuffer reference = ReferenceResize(source, c.wd, c.hd);
      ASSERT_EQ(mine.Format(), format);
      ASSERT_EQ(mine.Width(), c.wd);
      ASSERT_EQ(mine.Height(), c.hd);
      // Whole sample buffers are compared with no tolerance, so a difference of 1 in a single
      // channel fails.
      EXPECT_EQ(mine.Samples(), reference.Samples())
          << c.ws << "x" << c.hs << " -> " << c.wd << "x" << c.hd << " format "
          << static_cast<int>(format);
    }
  }
}

}  // namespace
