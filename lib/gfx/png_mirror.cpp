// The left-right mirror of a picture: column x of every row goes to column W - 1 - x, pixel
// words unchanged, written as 8-bit RGBA whatever the source's layout.
#include <optional>

#include "gfx/gfx.h"
#include "platform/pixels.h"
#include "platform/png_io.h"

gfx::PictureResult GFX::PNGMirror(const std::string& inputPath, const std::string& outputPath) {
  std::optional<platform::PixelBuffer> source = platform::DecodePng(inputPath);
  if (!source) return gfx::PictureResult::kCannotRead;
  int width = source->Width();
  platform::PixelBuffer mirror(width, source->Height(), platform::PixelFormat::kRgba);
  for (int y = 0; y < source->Height(); ++y) {
    for (int x = 0; x < width; ++x) mirror.SetPixel(width - 1 - x, y, source->Pixel(x, y));
  }
  return platform::EncodePng(outputPath, mirror) ? gfx::PictureResult::kWritten
                                                 : gfx::PictureResult::kCannotWrite;
}
