// The CPU canvas of a window: one 32-bit word a pixel (0xFFRRGGBB), rows top to bottom without
// padding. Every shape is clipped to the canvas; coordinates outside it draw nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

constexpr uint32_t OpaqueWord(int red, int green, int blue) {
  return 0xFF000000u | (static_cast<uint32_t>(red) & 255) << 16 |
         (static_cast<uint32_t>(green) & 255) << 8 | (static_cast<uint32_t>(blue) & 255);
}

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, uint32_t word);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const {
    return static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
           static_cast<unsigned>(y) < static_cast<unsigned>(height_);
  }
  uint32_t Pixel(int x, int y) const { return words_[Index(x, y)]; }
  const uint32_t* Words() const { return words_.data(); }
  uint32_t* Words() { return words_.data(); }

  void Fill(uint32_t word);
  void Plot(int x, int y, uint32_t word) {
    if (Contains(x, y)) words_[Index(x, y)] = word;
  }
  // Nothing for a width or height below 1.
  void FillRect(int x, int y, int width, int height, uint32_t word);
  // Both end pixels belong to the line.
  void Line(int x1, int y1, int x2, int y2, uint32_t word);

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> words_;
};

}  // namespace platform
