// Hand-made PNG files for the decoder tests, built with zlib alone so the decoder is never
// checked against itself.
#pragma once

#include <cstdint>
#include <vector>

namespace testing_support {

struct PngSpec {
  uint32_t width = 1, height = 1;
  uint8_t bitDepth = 8, colourType = 0;    // 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA
  std::vector<uint8_t> palette;            // PLTE body (colour type 3)
  std::vector<uint8_t> transparency;       // tRNS body, when not empty
  std::vector<std::vector<uint8_t>> rows;  // packed samples of each row, without filter byte
};

std::vector<uint8_t> MakePng(const PngSpec& spec);

}  // namespace testing_support
