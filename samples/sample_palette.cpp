/*
 * Computes a 768-byte palette, red, green and blue for each of sixteen ramps of sixteen shades,
 * and the index of a given shade in it. The base palette is the tinted one with an amount of 0.
 */
#include "sample_palette.h"

#include <algorithm>
#include <array>

namespace samples {
namespace {

struct Rgb {
  double r, g, b;
};

// The full colour of each ramp at its lightest-but-one shade.
constexpr std::array<Rgb, 16> kRampColours = {{
    {235, 235, 235},
    {220, 30, 30},
    {240, 130, 20},
    {245, 225, 40},
    {60, 200, 60},
    {30, 170, 150},
    {40, 80, 230},
    {150, 60, 200},
    {150, 95, 45},
    {235, 170, 130},
    {120, 130, 50},
    {240, 120, 180},
    {60, 220, 240},
    {130, 0, 10},
    {230, 180, 60},
    {120, 180, 250},
}};

}  // namespace

uint8_t Shade(Ramp ramp, int shade) {
  // The clamp keeps a shade inside its own ramp: ramp 2 at shade 20 gives 47, not 52 from ramp 3.
  return static_cast<uint8_t>(ramp * 16 + std::clamp(shade, 0, 15));
}

std::vector<uint8_t> BasePalette() {
  return TintedPalette(0, 0, 0, 0);
}

std::vector<uint8_t> TintedPalette(uint8_t red, uint8_t green, uint8_t blue, double amount) {
  std::vector<uint8_t> bytes;
  bytes.reserve(768);
  for (int i = 0; i < 256; ++i) {
    const Rgb& c = kRampColours[i / 16];
    double s = (i % 16) / 15.0;
    // Dark to full over shades 0..13, then toward white.
    double level = std::min(s / 0.87, 1.0), white = std::max(0.0, (s - 0.87) / 0.13) * 0.5;
    Rgb out{c.r * level + (255 - c.r) * white, c.g * level + (255 - c.g) * white,
            c.b * level + (255 - c.b) * white};
    out = {out.r + (red - out.r) * amount, out.g + (green - out.g) * amount,
           out.b + (blue - out.b) * amount};
    for (double v : {out.r, out.g, out.b}) {
      // Adding 0.5 rounds to nearest, as the cast truncates; the clamp holds 255.5 at 255.
      bytes.push_back(static_cast<uint8_t>(std::clamp(v + 0.5, 0.0, 255.0)));
    }
  }
  return bytes;
}

}  // namespace samples
