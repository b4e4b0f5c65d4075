// Raw indexed files to pictures. A raw image (".D2I") holds one palette index a pixel, row by
// row; a raw texture level (".D2T") the same, column by column; neither has a header, and
// bytes after the first width x height are not read. A palette file becomes the 16 x 16
// picture of its own entries (entry i at column i mod 16, row i div 16, all opaque).
#include <array>
#include <utility>

#include "gfx/gfx.h"
#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/pixels.h"
#include "platform/png_io.h"
#include "platform/program.h"
#include "platform/window.h"

namespace gfx {
namespace {

using platform::ByteBuffer;
using platform::PixelBuffer;
using platform::PixelFormat;

// Palette colours as pixel words, each looked up through the channel readers the first time a
// pixel needs it, so the palette loads (or fails) exactly when the first pixel asks.
class ColourTable {
 public:
  explicit ColourTable(bool opaqueZero) : opaque_zero_(opaqueZero) {}
  uint32_t Word(uint8_t index) {
    if (index == 0 && !opaque_zero_) return 0;
    if (!known_[index]) {
      words_[index] = static_cast<uint32_t>(GFX::RGBA_GetRGB(
          GFX::TavGetRed(index), GFX::TavGetGreen(index), GFX::TavGetBlue(index), 255));
      known_[index] = true;
    }
    return words_[index];
  }

 private:
  bool opaque_zero_;
  std::array<uint32_t, 256> words_{};
  std::array<bool, 256> known_{};
};

// The flags the drawing layer makes a converted picture's image with.
constexpr int32_t kImageFlags = 8;

// With `save` 0 the picture becomes an image, and the window's drawing colour is set to white.
ConvertResult Save(PixelBuffer picture, int save, const std::string& pngPath) {
  ConvertResult result;
  if (save != 0) {
    platform::WriteOutcome outcome = platform::EncodePng(pngPath, picture);
    result.written = outcome.written;
    result.failure = outcome.reason;
  } else {
    result.image = platform::MakeImage(std::move(picture), kImageFlags);
    if (platform::Window* window = platform::CurrentWindow()) window->SetColour(255, 255, 255);
  }
  return result;
}

ConvertResult ConvertIndexed(const std::string& rawPath, int width, int height, int opaqueZero,
                             bool columnMajor, int save, const std::string& pngPath) {
  if (width < 1 || height < 1) return {};  // no picture can be made
  ByteBuffer bytes = platform::ReadWholeFile(rawPath).value_or(ByteBuffer{});
  ColourTable colours(opaqueZero != 0);
  int64_t needed = int64_t{width} * height;
  if (static_cast<int64_t>(bytes.size()) < needed) {
    // The reads would run out before the picture is full: look the colours up in reading
    // order, as the pixels would, then fail where the data ends. Nothing is allocated.
    for (uint8_t index : bytes) colours.Word(index);
    platform::StreamFailure();
  }
  PixelBuffer picture(width, height, PixelFormat::kRgba);
  platform::ByteReader reader(bytes);
  int outer = columnMajor ? width : height;
  int inner = columnMajor ? height : width;
  for (int a = 0; a < outer; ++a) {
    for (int b = 0; b < inner; ++b) {
      int x = columnMajor ? a : b;
      int y = columnMajor ? b : a;
      uint32_t word = colours.Word(reader.NextOrExit());
      uint8_t* p = picture.Row(y) + size_t{4} * static_cast<size_t>(x);
      p[0] = (word >> 16) & 0xFF;
      p[1] = (word >> 8) & 0xFF;
      p[2] = word & 0xFF;
      p[3] = word >> 24;
    }
  }
  return Save(std::move(picture), save, pngPath);
}

}  // namespace
}  // namespace gfx

gfx::ConvertResult GFX::TavConvertImage(const std::string& rawPath, int width, int height,
                                        int opaqueZero, int save, const std::string& pngPath) {
  return gfx::ConvertIndexed(rawPath, width, height, opaqueZero, false, save, pngPath);
}

gfx::ConvertResult GFX::TavConvertTexture(const std::string& rawPath, int width, int height,
                                          int opaqueZero, int save, const std::string& pngPath) {
  return gfx::ConvertIndexed(rawPath, width, height, opaqueZero, true, save, pngPath);
}

gfx::ConvertResult GFX::TavConvertPalette(const std::string& palettePath, int save,
                                          const std::string& pngPath) {
  platform::ByteBuffer bytes =
      platform::ReadWholeFile(palettePath).value_or(platform::ByteBuffer{});
  platform::ByteReader reader(bytes);
  platform::PixelBuffer picture(16, 16, platform::PixelFormat::kRgba);
  for (int row = 0; row < 16; ++row) {
    for (int column = 0; column < 16; ++column) {
      int red = reader.NextOrExit(), green = reader.NextOrExit(), blue = reader.NextOrExit();
      picture.SetPixel(column, row, static_cast<uint32_t>(RGBA_GetRGB(red, green, blue, 255)));
    }
  }
  return gfx::Save(std::move(picture), save, pngPath);
}
