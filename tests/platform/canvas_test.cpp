/*
 * Draws on small canvases and compares the exact set of changed pixels with a list written by
 * hand. Each case starts from a fresh canvas in the paper colour, draws in the ink colour, and is
 * read back through Inked, which also fails on a pixel of a third colour. Shapes that cross or
 * miss the edges are included, so clipping is checked along with the shapes.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using platform::Canvas;
using PixelSet = std::set<std::pair<int, int>>;

constexpr uint32_t kInk = 0xFF123456u;
constexpr uint32_t kPaper = 0xFF000000u;

// Scans by rows, but the result is a set, so neither drawing order nor a pixel drawn twice shows
// in the comparison.
PixelSet Inked(const Canvas& canvas) {
  PixelSet inked;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      if (canvas.Pixel(x, y) == kInk)
        inked.insert({x, y});
      else
        EXPECT_EQ(canvas.Pixel(x, y), kPaper) << x << "," << y;
    }
  }
  return inked;
}

struct LineCase {
  int x1, y1, x2, y2;
  PixelSet pixels;
};

TEST(Canvas, LinesHoldBothEndPixels) {
  // For a slanted line the nearest pixel is expected: from (0,0) to (3,1) the height at x = 1 is
  // 1/3, which gives row 0, and at x = 2 it is 2/3, which gives row 1.
  const LineCase cases[] = {
      {10, 10, 10, 10, {{10, 10}}},
      {0, 0, 3, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {3, 0, 0, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {2, 1, 2, 4, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {0, 3, 3, 0, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
      {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {1, 0, 0, 3, {{1, 0}, {1, 1}, {0, 2}, {0, 3}}},
      // Off the canvas at both ends: only the part inside is drawn.
      {-2,
       1,
       13,
       1,
       {{0, 1},
        {1, 1},
        {2, 1},
        {3, 1},
        {4, 1},
        {5, 1},
        {6, 1},
        {7, 1},
        {8, 1},
        {9, 1},
        {10, 1},
        {11, 1}}},
  };
  for (const LineCase& c : cases) {
    Canvas canvas(12, 12, kPaper);
    canvas.Line(c.x1, c.y1, c.x2, c.y2, kInk);
    EXPECT_EQ(Inked(canvas), c.pixels) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  }
}

struct RectCase {
  int x, y, width, height;
  PixelSet pixels;
};

TEST(Canvas, RectanglesFillTheirAreaClippedToTheCanvas) {
  // Zero and negative sizes draw nothing. In the last case x + width is 2 + 2147483647, more than
  // an int holds, so clipping must not rest on that plain sum.
  const RectCase cases[] = {
      {1, 1, 2, 3, {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}}},
      {-1, -1, 2, 2, {{0, 0}}},
      {3, 3, 5, 5, {{3, 3}}},
      {1, 1, 0, 3, {}},
      {1, 1, 2, -3, {}},
      {2, 0, 2147483647, 1, {{2, 0}, {3, 0}}},
  };
  for (const RectCase& c : cases) {
    Canvas canvas(4, 4, kPaper);
    canvas.FillRect(c.x, c.y, c.width, c.height, kInk);
    EXPECT_EQ(Inked(canvas), c.pixels) << c.x << "," << c.y << " " << c.width << "x" << c.height;
  }
}

TEST(Canvas, PlotsOutsideTheCanvasDrawNothing) {
  Canvas canvas(3, 2, kPaper);
  // The first four points lie one step outside each edge; the last x is the lowest int, written as
  // a difference because 2147483648 does not fit an int literal.
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {-2147483647 - 1, 0}}) {
    canvas.Plot(x, y, kInk);
  }
  canvas.Plot(2, 1, kInk);
  EXPECT_EQ(Inked(canvas), (PixelSet{{2, 1}}));
}

}  // namespace
