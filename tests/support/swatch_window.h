// What the palette programs' windows must show, built on a canvas of their own: the 16 x 16
// grid of 40-pixel squares in the palette's colours, the black strip below it, and white text
// lines on the strip.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace testing_support {

struct TextAt {
  int x;
  int y;
  std::string text;
};

platform::Canvas ExpectedSwatchWindow(const std::vector<uint8_t>& palette, int height,
                                      const std::vector<TextAt>& lines);

// Entry i of the palette as a canvas word.
uint32_t EntryWord(const std::vector<uint8_t>& palette, int index);

}  // namespace testing_support
