/*
 * Paints the expected window pixel by pixel from the palette, then draws the text over it in
 * white.
 */
#include "support/swatch_window.h"

#include "platform/font.h"

namespace testing_support {

uint32_t EntryWord(const std::vector<uint8_t>& palette, int index) {
  return platform::OpaqueWord(palette[3 * index], palette[3 * index + 1], palette[3 * index + 2]);
}

platform::Canvas ExpectedSwatchWindow(const std::vector<uint8_t>& palette, int height,
                                      const std::vector<TextAt>& lines) {
  platform::Canvas window(640, height, platform::OpaqueWord(0, 0, 0));
  for (int y = 0; y < 640; ++y) {
    // The integer divisions give column and row: x 45, y 85 is column 1, row 2, so entry 1 + 2 *
    // 16 = 33.
    for (int x = 0; x < 640; ++x) window.Plot(x, y, EntryWord(palette, x / 40 + y / 40 * 16));
  }
  for (const TextAt& line : lines) {
    platform::DrawText(window, line.x, line.y, line.text, platform::OpaqueWord(255, 255, 255));
  }
  return window;
}

}  // namespace testing_support
