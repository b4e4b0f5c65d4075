/*
 * Compares two canvases by size first, so that the pixel walk never leaves either one, then row by
 * row from the top, and reports the first mismatch as text.
 */
#include "support/canvas_difference.h"

#include "platform/text.h"

namespace testing_support {

std::string FirstDifference(const platform::Canvas& expected, const platform::Canvas& shown) {
  if (expected.Width() != shown.Width() || expected.Height() != shown.Height()) return "size";
  for (int y = 0; y < expected.Height(); ++y) {
    for (int x = 0; x < expected.Width(); ++x) {
      if (expected.Pixel(x, y) != shown.Pixel(x, y)) {
        // Hex8 takes a signed value, hence the casts of the pixel words.
        return std::to_string(x) + "," + std::to_string(y) + ": expected " +
               platform::Hex8(static_cast<int32_t>(expected.Pixel(x, y))) + ", shown " +
               platform::Hex8(static_cast<int32_t>(shown.Pixel(x, y)));
      }
    }
  }
  return "";
}

}  // namespace testing_support
