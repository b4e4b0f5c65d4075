/*
 * Stores pixels as interleaved 8-bit samples and converts them to and from 32-bit pixel words. The
 * format sets the channel count, which gives the step from pixel to pixel and from row to row, so
 * a new format must be added to each switch. Coordinates are used unchecked and must lie inside
 * the buffer.
 */
#include "platform/pixels.h"

#include <utility>

namespace platform {

int ChannelCount(PixelFormat format) {
  switch (format) {
    case PixelFormat::kGrey:
      return 1;
    case PixelFormat::kRgb:
      return 3;
    case PixelFormat::kRgba:
      return 4;
  }
  return 4;
}

// The cast comes first so that the product is worked out in size_t rather than int.
PixelBuffer::PixelBuffer(int width, int height, PixelFormat format)
    : width_(width),
      height_(height),
      format_(format),
      samples_(static_cast<size_t>(width) * height * ChannelCount(format), 0) {}

PixelBuffer::PixelBuffer(int width, int height, PixelFormat format, std::vector<uint8_t> samples)
    : width_(width), height_(height), format_(format), samples_(std::move(samples)) {}

uint32_t PixelBuffer::Pixel(int x, int y) const {
  const uint8_t* p = Row(y) + static_cast<size_t>(x) * Channels();
  switch (format_) {
    case PixelFormat::kGrey:
      return 0xFF000000u | uint32_t{p[0]} << 16 | uint32_t{p[0]} << 8 | p[0];
    case PixelFormat::kRgb:
      return 0xFF000000u | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
    case PixelFormat::kRgba:
      return uint32_t{p[3]} << 24 | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
  }
  return 0;
}

// Word 0x80102030 is stored as bytes 10 20 30 80 in RGBA, 10 20 30 in RGB and 10 in grey.
void PixelBuffer::SetPixel(int x, int y, uint32_t word) {
  uint8_t* p = Row(y) + static_cast<size_t>(x) * Channels();
  uint8_t r = (word >> 16) & 0xFF, g = (word >> 8) & 0xFF, b = word & 0xFF, a = word >> 24;
  switch (format_) {
    case PixelFormat::kGrey:
      p[0] = r;
      break;
    case PixelFormat::kRgb:
      p[0] = r, p[1] = g, p[2] = b;
      break;
    case PixelFormat::kRgba:
      p[0] = r, p[1] = g, p[2] = b, p[3] = a;
      break;
  }
}

void PixelBuffer::Fill(uint32_t word) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) SetPixel(x, y, word);
  }
}

}  // namespace platform
