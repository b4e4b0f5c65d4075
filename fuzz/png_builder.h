// Valid PNG files made from a fuzz input, for the targets that read pictures: the input's first
// bytes choose the colour type with a bit depth it allows, the size, the palette, transparency
// and each row's filter type; the rest, repeated, gives the pixels. The same pixels can be
// written interlaced or not, so the two files must decode alike.
#pragma once

#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "platform/bytes.h"
#include "platform/pixels.h"

namespace fuzz {

class PngMaker {
 public:
  // Width and height from 1 to `maxSide`.
  PngMaker(Input& input, uint32_t maxSide);

  platform::ByteBuffer File(bool interlaced) const;
  uint32_t Width() const { return width_; }
  uint32_t Height() const { return height_; }
  // What decoding gives: RGBA with alpha or transparency, else grey or RGB.
  platform::PixelFormat Format() const;

 private:
  platform::ByteBuffer ImageData(bool interlaced) const;

  uint8_t colour_ = 0, depth_ = 8, samples_ = 1;
  uint32_t width_ = 1, height_ = 1;
  platform::ByteBuffer palette_, transparency_;
  std::vector<platform::ByteBuffer> rows_;  // packed samples of each row
  platform::ByteBuffer filters_;            // filter type of the k-th row written, repeated
};

// The file with the CRC of every whole chunk made right, so that mutations of a PNG file reach
// past the checksum test.
platform::ByteBuffer WithRightChecksums(platform::ByteBuffer bytes);

}  // namespace fuzz
