// PNG decoding into a pixel buffer; what decodes must read back pixel by pixel and survive
// encoding and decoding again unchanged. An input that starts like a PNG file is decoded as it
// is and, when its chunk checksums are wrong, once more with them made right (png_builder.h). Any
// other input makes a valid PNG of any layout (png_builder.h), which must decode to its size and
// format, interlaced or not, to the same samples.
#include <cstdio>
#include <string>

#include "fuzz_support.h"
#include "platform/png_io.h"
#include "png_builder.h"

using platform::ByteBuffer;
using platform::PixelBuffer;
using platform::PixelFormat;

namespace {

// Returns whether the bytes decoded, else why not.
bool CheckDecode(const ByteBuffer& bytes, std::string& error) {
  std::optional<PixelBuffer> picture = platform::DecodePngBytes(bytes, &error);
  if (!picture) {
    FUZZ_CHECK(!error.empty());
    return false;
  }
  const int width = picture->Width(), height = picture->Height();
  FUZZ_CHECK(width >= 1 && height >= 1);
  FUZZ_CHECK(picture->Samples().size() ==
             static_cast<size_t>(width) * height * picture->Channels());

  // Every pixel word agrees with the samples it is made of.
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = picture->Row(y);
    for (int x = 0; x < width; ++x) {
      uint32_t word = picture->Pixel(x, y);
      const uint8_t* p = row + static_cast<size_t>(x) * picture->Channels();
      uint32_t red = (word >> 16) & 0xFF, green = (word >> 8) & 0xFF, blue = word & 0xFF;
      FUZZ_CHECK(red == p[0]);
      switch (picture->Format()) {
        case PixelFormat::kGrey:
          FUZZ_CHECK(green == p[0] && blue == p[0] && word >> 24 == 0xFF);
          break;
        case PixelFormat::kRgb:
          FUZZ_CHECK(green == p[1] && blue == p[2] && word >> 24 == 0xFF);
          break;
        case PixelFormat::kRgba:
          FUZZ_CHECK(green == p[1] && blue == p[2] && word >> 24 == p[3]);
          break;
      }
    }
  }

  std::optional<platform::ByteBuffer> encoded = platform::EncodePngBytes(*picture);
  FUZZ_CHECK(encoded.has_value());
  std::optional<PixelBuffer> again = platform::DecodePngBytes(*encoded, &error);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(again->Width() == width && again->Height() == height);
  FUZZ_CHECK(again->Format() == picture->Format());
  FUZZ_CHECK(again->Samples() == picture->Samples());
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  if (size == 0 || data[0] != 0x89) {
    fuzz::Input input(data, size);
    fuzz::PngMaker maker(input, 320);
    std::optional<PixelBuffer> pictures[2];
    for (bool interlaced : {false, true}) {
      ByteBuffer file = maker.File(interlaced);
      if (!CheckDecode(file, error)) {
        std::fprintf(stderr, "a valid PNG of %ux%u was refused: %s\n", maker.Width(),
                     maker.Height(), error.c_str());
        FUZZ_CHECK(!"a valid PNG must decode");
      }
      pictures[interlaced] = platform::DecodePngBytes(file);
      FUZZ_CHECK(pictures[interlaced]->Width() == static_cast<int>(maker.Width()) &&
                 pictures[interlaced]->Height() == static_cast<int>(maker.Height()) &&
                 pictures[interlaced]->Format() == maker.Format());
    }
    FUZZ_CHECK(pictures[0]->Samples() == pictures[1]->Samples());
    return 0;
  }
  ByteBuffer bytes(data, data + size);
  CheckDecode(bytes, error);
  ByteBuffer repaired = fuzz::WithRightChecksums(bytes);
  if (repaired != bytes) CheckDecode(repaired, error);
  return 0;
}
