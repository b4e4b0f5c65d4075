// Pixel buffers of 8-bit samples, grey, RGB or RGBA, row after row without padding. A pixel
// passes in and out as a pixel word: alpha in bits 24-31, red 16-23, green 8-15, blue 0-7.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

enum class PixelFormat { kGrey, kRgb, kRgba };

int ChannelCount(PixelFormat format);

class PixelBuffer {
 public:
  PixelBuffer() = default;
  PixelBuffer(int width, int height, PixelFormat format);  // every sample 0
  // Takes samples already laid out row after row; their count must be width x height x
  // channels.
  PixelBuffer(int width, int height, PixelFormat format, std::vector<uint8_t> samples);

  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelFormat Format() const { return format_; }
  int Channels() const { return ChannelCount(format_); }

  // A buffer without alpha reads alpha 255; grey reads as red = green = blue.
  uint32_t Pixel(int x, int y) const;
  // Grey keeps the red sample; a buffer without alpha drops it.
  void SetPixel(int x, int y, uint32_t word);
  void Fill(uint32_t word);

  uint8_t* Row(int y) { return samples_.data() + RowOffset(y); }
  const uint8_t* Row(int y) const { return samples_.data() + RowOffset(y); }
  const std::vector<uint8_t>& Samples() const { return samples_; }

 private:
  size_t RowOffset(int y) const { return static_cast<size_t>(y) * width_ * Channels(); }

  int width_ = 0;
  int height_ = 0;
  PixelFormat format_ = PixelFormat::kRgba;
  std::vector<uint8_t> samples_;
};

}  // namespace platform
