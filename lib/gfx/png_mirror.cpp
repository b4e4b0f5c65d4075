// The left-right mirror of a picture: column x of every row goes to column W - 1 - x, pixel
// words unchanged, written as 8-bit RGBA whatever the source's layout. The mirror is made in
// the decoded picture itself, in its own layout (a grey one takes a quarter of RGBA), and
// each row is widened to RGBA only as it is written.
#include <algorithm>
#include <new>
#include <optional>

#include "gfx/gfx.h"
#include "platform/pixels.h"
#include "platform/png_io.h"
#include "platform/transcript.h"

namespace {

gfx::PictureResult Mirror(const std::string& inputPath, const std::string& outputPath,
                          std::string* writeFailure) {
  std::optional<platform::PixelBuffer> source = platform::DecodePng(inputPath);
  if (!source) return gfx::PictureResult::kCannotRead;
  const int width = source->Width();
  const size_t channels = static_cast<size_t>(source->Channels());
  for (int y = 0; y < source->Height(); ++y) {
    uint8_t* row = source->Row(y);
    for (int left = 0, right = width - 1; left < right; ++left, --right) {
      std::swap_ranges(row + left * channels, row + (left + 1) * channels, row + right * channels);
    }
  }
  platform::WriteOutcome outcome =
      platform::EncodePngAs(outputPath, *source, platform::PixelFormat::kRgba);
  if (outcome) return gfx::PictureResult::kWritten;
  if (writeFailure) *writeFailure = outcome.reason;
  return gfx::PictureResult::kCannotWrite;
}

}  // namespace

gfx::PictureResult GFX::PNGMirror(const std::string& inputPath, const std::string& outputPath,
                                  std::string* writeFailure) {
  try {
    return Mirror(inputPath, outputPath, writeFailure);
  } catch (const std::bad_alloc&) {
    platform::transcript::NoteOutOfMemory();
    return gfx::PictureResult::kNoMemory;
  }
}
