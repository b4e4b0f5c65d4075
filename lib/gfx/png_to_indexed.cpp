// Pictures back to indexed files. A palette picture gives the 768 bytes of a palette file from
// its top-left 16 x 16 pixels (entry i at column i mod 16, row i div 16; alpha ignored). A raw
// image gets one palette index a pixel row by row, a raw texture level column by column; each
// opaque pixel takes the nearest current-palette entry among 1 to N - 1 by the sum of absolute
// channel differences, the lowest index winning a tie, so entry 0 stays for transparency.
#include <cstdlib>
#include <optional>

#include "gfx/current_palette.h"
#include "gfx/gfx.h"
#include "platform/files.h"
#include "platform/pixels.h"
#include "platform/png_io.h"

namespace gfx {
namespace {

using platform::PixelBuffer;

constexpr int kPaletteSide = 16;

// Entry k is the bytes 3k, 3k + 1, 3k + 2; trailing bytes past the last whole entry are not
// entries. With fewer than two entries there is nothing to choose and every pixel is 0.
uint8_t NearestEntry(const platform::ByteBuffer& palette, uint32_t word) {
  int red = GFX::RGBA_GetRed(static_cast<int>(word));
  int green = GFX::RGBA_GetGreen(static_cast<int>(word));
  int blue = GFX::RGBA_GetBlue(static_cast<int>(word));
  size_t entries = palette.size() / 3;
  int best = 1024;
  size_t chosen = 0;
  for (size_t k = 1; k < entries; ++k) {
    const uint8_t* entry = palette.data() + 3 * k;
    int distance =
        std::abs(entry[0] - red) + std::abs(entry[1] - green) + std::abs(entry[2] - blue);
    if (distance < best) {
      best = distance;
      chosen = k;
    }
  }
  return static_cast<uint8_t>(chosen);  // a palette of more than 256 entries keeps the low bits
}

bool ToIndexed(const std::string& picturePath, const std::string& outputPath, bool columnMajor,
               int transparentAlphaMax) {
  std::optional<PixelBuffer> picture = platform::DecodePng(picturePath);
  if (!picture) return false;
  const platform::ByteBuffer& palette = CurrentPaletteBytesOrExit();
  platform::FileWriter out(outputPath);
  int outer = columnMajor ? picture->Width() : picture->Height();
  int inner = columnMajor ? picture->Height() : picture->Width();
  for (int a = 0; a < outer; ++a) {
    for (int b = 0; b < inner; ++b) {
      uint32_t word = columnMajor ? picture->Pixel(a, b) : picture->Pixel(b, a);
      bool transparent = GFX::RGBA_GetAlpha(static_cast<int>(word)) <= transparentAlphaMax;
      out.PutByte(transparent ? 0 : NearestEntry(palette, word));
    }
  }
  return out.Commit().written;
}

}  // namespace
}  // namespace gfx

bool GFX::PNG2Palette(const std::string& picturePath, const std::string& palettePath) {
  std::optional<platform::PixelBuffer> picture = platform::DecodePng(picturePath);
  if (!picture || picture->Width() < gfx::kPaletteSide || picture->Height() < gfx::kPaletteSide) {
    return false;
  }
  platform::FileWriter out(palettePath);
  for (int y = 0; y < gfx::kPaletteSide; ++y) {
    for (int x = 0; x < gfx::kPaletteSide; ++x) {
      int word = static_cast<int>(picture->Pixel(x, y));
      out.PutByte(static_cast<uint8_t>(RGBA_GetRed(word)));
      out.PutByte(static_cast<uint8_t>(RGBA_GetGreen(word)));
      out.PutByte(static_cast<uint8_t>(RGBA_GetBlue(word)));
    }
  }
  return out.Commit().written;
}

bool GFX::PNG2Image(const std::string& picturePath, const std::string& outputPath) {
  return gfx::ToIndexed(picturePath, outputPath, false, 127);
}

bool GFX::PNG2Texture(const std::string& picturePath, const std::string& outputPath) {
  return gfx::ToIndexed(picturePath, outputPath, true, 0);
}
