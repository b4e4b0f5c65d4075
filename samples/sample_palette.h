// The sample palettes: sixteen ramps of sixteen shades, entry = ramp * 16 + shade, shade 0
// darkest. Entry 0 is black, the transparent index of sprites, textures and flats.
#pragma once

#include <cstdint>
#include <vector>

namespace samples {

enum Ramp : uint8_t {
  kGrey,
  kRed,
  kOrange,
  kYellow,
  kGreen,
  kTeal,
  kBlue,
  kPurple,
  kBrown,
  kSkin,
  kOlive,
  kPink,
  kCyan,
  kBlood,
  kGold,
  kSky,
};

// Palette index of a ramp's shade (shade clamped to 0..15; kGrey shade 0 is black, index 0).
uint8_t Shade(Ramp ramp, int shade);

// 768 bytes: red, green, blue of each entry.
std::vector<uint8_t> BasePalette();
// The same ramps pulled toward a colour by `amount` (0..1), as the game's pain and pickup
// palettes are.
std::vector<uint8_t> TintedPalette(uint8_t red, uint8_t green, uint8_t blue, double amount);

}  // namespace samples
