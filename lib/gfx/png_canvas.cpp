// A picture placed unscaled on a canvas of another size. The canvas starts transparent white
// (255, 255, 255, alpha 0); source pixel (x, y) lands at (x + dx, y + dy) and is dropped
// outside the canvas. dx centres the picture across; dy puts it on the bottom row, or centres
// it too. A mirrored sprite rounds the centring the other way, so on a canvas wider than the
// picture by an odd count its spare column sits left of the picture instead of right.
#include <cstdint>
#include <cstdio>
#include <new>
#include <optional>

#include "gfx/gfx.h"
#include "platform/console.h"
#include "platform/pixels.h"
#include "platform/png_io.h"
#include "platform/transcript.h"

namespace gfx {
namespace {

// Worked in single precision step by step: the two halves, their difference, the mirrored
// half pixel, then truncation toward zero. Exact below 2^24, where it
// is (canvas - picture) / 2, or (canvas - picture + 1) / 2 when mirrored, truncated.
float CentringOffset(int canvasSize, int pictureSize, bool mirrored) {
  float canvasHalf = static_cast<float>(canvasSize) / 2.0f;
  float pictureHalf = static_cast<float>(pictureSize) / 2.0f;
  float difference = canvasHalf - pictureHalf;
  if (mirrored) difference = difference + 0.5f;
  return static_cast<float>(static_cast<int32_t>(difference));
}

// Nine significant digits with the point always shown: 3 -> "3.00000000", 12 -> "12.0000000".
std::string OffsetText(float offset) {
  char text[32];
  std::snprintf(text, sizeof text, "%#.9g", static_cast<double>(offset));
  return text;
}

}  // namespace
}  // namespace gfx

gfx::PictureResult GFX::PNGResizeCanvas(const std::string& inputPath, const std::string& outputPath,
                                        int width, int height, int centred, int mirrored,
                                        std::string* writeFailure) {
  using gfx::PictureResult;
  platform::FileStamp readAs;
  std::optional<platform::PixelBuffer> source = platform::DecodePng(inputPath, nullptr, &readAs);
  if (!source) return PictureResult::kCannotRead;
  int pictureWidth = source->Width(), pictureHeight = source->Height();
  if (pictureWidth == width && pictureHeight == height) {
    platform::PrintLine("PNGResizeCanvas: No need to resize, canvas is the same.");
    return PictureResult::kSameSize;
  }
  if (width < 1 || height < 1) return PictureResult::kNoCanvas;
  if (int64_t{width} * height > gfx::kMaxCanvasPixels) return PictureResult::kHugeCanvas;
  platform::PixelBuffer canvas;
  try {
    canvas = platform::PixelBuffer(width, height, platform::PixelFormat::kRgba);
  } catch (const std::bad_alloc&) {
    platform::transcript::NoteOutOfMemory();
    return PictureResult::kNoMemory;  // memory ran short even so
  }
  canvas.Fill(static_cast<uint32_t>(RGBA_GetRGB(255, 255, 255, 0)));

  float dx = gfx::CentringOffset(width, pictureWidth, false);
  float dy = static_cast<float>(height - pictureHeight);
  if (mirrored != 0) {
    platform::PrintLine("PNGResizeCanvas: Mirrored sprite detected, adjusting...");
    dx = gfx::CentringOffset(width, pictureWidth, true);
  }
  platform::PrintLine(gfx::OffsetText(dx));
  if (centred != 0) {
    platform::PrintLine("PNGResizeCanvas: Adjusting canvas to middle");
    dy = gfx::CentringOffset(height, pictureHeight, mirrored != 0);
  } else {
    platform::PrintLine("PNGResizeCanvas: Adjusting canvas to bottom-middle");
  }

  int64_t shiftX = static_cast<int64_t>(dx), shiftY = static_cast<int64_t>(dy);
  for (int y = 0; y < pictureHeight; ++y) {
    int64_t row = y + shiftY;
    if (row < 0 || row >= height) continue;
    for (int x = 0; x < pictureWidth; ++x) {
      int64_t column = x + shiftX;
      if (column < 0 || column >= width) continue;
      canvas.SetPixel(static_cast<int>(column), static_cast<int>(row), source->Pixel(x, y));
    }
  }
  // Rewritten in place, the file is replaced only while it is still the one that was read.
  const bool inPlace = inputPath == outputPath;
  platform::WriteOutcome outcome =
      platform::EncodePng(outputPath, canvas, inPlace ? &readAs : nullptr);
  if (outcome) return PictureResult::kWritten;
  if (outcome.changedMeanwhile) return PictureResult::kChanged;
  if (writeFailure) *writeFailure = outcome.reason;
  return PictureResult::kCannotWrite;
}
