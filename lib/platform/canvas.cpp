/*
 * Stores pixels in one row-major array of words and draws filled areas and lines into it.
 * Rectangles are cut to the canvas before filling, while lines test every point.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

// Negative sizes become 0. The array size uses the clamped members, which are declared before
// words_ and so are set first.
Canvas::Canvas(int width, int height, uint32_t word)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      words_(static_cast<size_t>(width_) * height_, word) {}

void Canvas::Fill(uint32_t word) {
  std::fill(words_.begin(), words_.end(), word);
}

void Canvas::FillRect(int x, int y, int width, int height, uint32_t word) {
  if (width < 1 || height < 1) return;
  // 64-bit ends, so a rectangle reaching past INT_MAX clips instead of wrapping.
  int64_t left = std::max<int64_t>(x, 0), top = std::max<int64_t>(y, 0);
  int64_t right = std::min<int64_t>(int64_t{x} + width, width_);
  int64_t bottom = std::min<int64_t>(int64_t{y} + height, height_);
  for (int64_t row = top; row < bottom; ++row) {
    uint32_t* start = words_.data() + Index(0, static_cast<int>(row));
    // The max gives an empty range when nothing is visible: x = -20 with width 5 has left 0 and
    // right -15, so 0 to 0 is filled.
    std::fill(start + left, start + std::max(left, right), word);
  }
}

// Bresenham over 64-bit deltas; points outside the canvas are skipped, not clipped away.
void Canvas::Line(int x1, int y1, int x2, int y2, uint32_t word) {
  int64_t dx = std::llabs(int64_t{x2} - x1), dy = -std::llabs(int64_t{y2} - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int64_t error = dx + dy;
  int64_t x = x1, y = y1;
  for (;;) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
      words_[Index(static_cast<int>(x), static_cast<int>(y))] = word;
    }
    if (x == x2 && y == y2) break;
    int64_t twice = 2 * error;
    // Both tests use the same doubled error, so one pass can step diagonally. From (0,0) to (3,1)
    // the points are (0,0), (1,0), (2,1), (3,1).
    if (twice >= dy) error += dy, x += sx;
    if (twice <= dx) error += dx, y += sy;
  }
}

}  // namespace platform
