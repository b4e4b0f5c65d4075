// The picture downscaling: any PNG file (an input that starts like one, its chunk checksums
// made right) or a valid one of any layout made from the input (png_builder.h), decoded and resized
// bilinearly to each smaller level size of its decoded size. Every result keeps the source's format
// and has the size asked; its samples stay within the range of the source's samples of the same
// channel; a resize to the source's own size changes nothing, and a picture of one colour stays so.
#include <algorithm>
#include <array>
#include <optional>

#include "assets/level_header.h"
#include "fuzz_support.h"
#include "platform/png_io.h"
#include "platform/resize.h"
#include "png_builder.h"

using platform::PixelBuffer;

namespace {

struct Range {
  uint8_t low = 255, high = 0;
};

std::array<Range, 4> ChannelRanges(const PixelBuffer& picture) {
  std::array<Range, 4> ranges;
  const std::vector<uint8_t>& samples = picture.Samples();
  const size_t channels = static_cast<size_t>(picture.Channels());
  for (size_t k = 0; k < samples.size(); ++k) {
    Range& range = ranges[k % channels];
    range.low = std::min(range.low, samples[k]);
    range.high = std::max(range.high, samples[k]);
  }
  return ranges;
}

void CheckResize(const PixelBuffer& source, const std::array<Range, 4>& ranges, int width,
                 int height) {
  const PixelBuffer target = platform::ResizeBilinear(source, width, height);
  FUZZ_CHECK(target.Width() == width && target.Height() == height);
  FUZZ_CHECK(target.Format() == source.Format());
  const size_t channels = static_cast<size_t>(target.Channels());
  const std::vector<uint8_t>& samples = target.Samples();
  FUZZ_CHECK(samples.size() == size_t(width) * size_t(height) * channels);
  for (size_t k = 0; k < samples.size(); ++k) {
    const Range& range = ranges[k % channels];
    FUZZ_CHECK(samples[k] >= range.low && samples[k] <= range.high);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::ByteBuffer file;
  if (size > 0 && data[0] == 0x89) {
    file = fuzz::WithRightChecksums(platform::ByteBuffer(data, data + size));
  } else {
    fuzz::Input input(data, size);
    const bool interlaced = input.Byte() & 1;
    file = fuzz::PngMaker(input, 300).File(interlaced);
  }
  const std::optional<PixelBuffer> picture = platform::DecodePngBytes(file);
  if (!picture) return 0;

  const std::array<Range, 4> ranges = ChannelRanges(*picture);
  const auto sizes = assets::LevelSizes(picture->Width(), picture->Height());
  FUZZ_CHECK(sizes[0].width == picture->Width() && sizes[0].height == picture->Height());
  FUZZ_CHECK(platform::ResizeBilinear(*picture, picture->Width(), picture->Height()).Samples() ==
             picture->Samples());
  for (size_t level = 1; level < sizes.size(); ++level) {
    CheckResize(*picture, ranges, sizes[level].width, sizes[level].height);
  }
  return 0;
}
