// Bilinear resize of a pixel buffer, the one resampling the level regeneration uses. Its
// arithmetic is fixed so that every level comes out the same on every build:
//   scale    s = source size / target size, held as a float
//   position p = (i + 0.5) * s - 0.5, worked out in double and rounded once to float
//   p0 = floor(p), weight w = p - p0, p1 = p0 + 1; below 0 or at the last sample and beyond,
//   p0 and p1 are clamped to that edge sample and w = 0
//   v = top + (bottom - top) * wy over top/bottom = a + (b - a) * wx, in double, truncated
// Each of red, green, blue and alpha is interpolated on its own (no alpha weighting).
#pragma once

#include "platform/pixels.h"

namespace platform {

// `width` and `height` are at least 1; the result keeps the source's layout.
PixelBuffer ResizeBilinear(const PixelBuffer& source, int width, int height);

}  // namespace platform
