/*
 * Splits 32-bit pixel words into channels and packs them again, shifting as unsigned so that a
 * high alpha can fill the sign bit.
 */
#include <cstdint>

#include "gfx/gfx.h"

namespace {
uint32_t Word(int word) {
  return static_cast<uint32_t>(word);
}
}  // namespace

int GFX::RGBA_GetRed(int word) {
  return (Word(word) >> 16) & 255;
}
int GFX::RGBA_GetGreen(int word) {
  return (Word(word) >> 8) & 255;
}
int GFX::RGBA_GetBlue(int word) {
  return Word(word) & 255;
}
int GFX::RGBA_GetAlpha(int word) {
  return (Word(word) >> 24) & 255;
}

// The channels are combined unmasked; callers pass 0 to 255.
int GFX::RGBA_GetRGB(int red, int green, int blue, int alpha) {
  // Red 256 would set bit 24, alpha's lowest.
  return static_cast<int>(Word(alpha) << 24 | Word(red) << 16 | Word(green) << 8 | Word(blue));
}
