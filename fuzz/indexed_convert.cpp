// Raw images, raw texture levels and palette files through the library's converters, with the
// kind, width, height and opaqueZero taken from the first four bytes and the rest as the file.
// A file shorter than its picture ends the process through the stream failure by design, so
// only inputs that hold the whole picture are converted; the picture written must show every
// byte through the palette.
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "gfx/gfx.h"
#include "platform/files.h"
#include "platform/png_io.h"

namespace {

enum Kind { kImage, kTexture, kPalette };

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::LoadTestPalette();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string rawPath = fuzz::ScratchPath("raw.bin");
  static const std::string pngPath = fuzz::ScratchPath("out.png");
  fuzz::Input input(data, size);
  Kind kind = static_cast<Kind>(input.InRange(0, 2));
  int width = kind == kPalette ? 16 : input.InRange(-2, 37);
  int height = kind == kPalette ? 16 : input.InRange(-2, 37);
  int opaqueZero = input.InRange(-1, 1);
  platform::ByteBuffer raw = input.Rest();
  size_t pixels = width < 1 || height < 1 ? 0 : size_t(width) * height;
  if (raw.size() < (kind == kPalette ? 768 : pixels)) return 0;

  FUZZ_CHECK(platform::WriteWholeFile(rawPath, raw));
  std::error_code ec;
  std::filesystem::remove(pngPath, ec);
  gfx::ConvertResult result =
      kind == kImage
          ? GFX::TavConvertImage(rawPath, width, height, opaqueZero, gfx::kSaveFile, pngPath)
      : kind == kTexture
          ? GFX::TavConvertTexture(rawPath, width, height, opaqueZero, gfx::kSaveFile, pngPath)
          : GFX::TavConvertPalette(rawPath, gfx::kSaveFile, pngPath);
  if (pixels == 0 && kind != kPalette) {
    FUZZ_CHECK(!result.written && !std::filesystem::exists(pngPath));
    return 0;
  }
  FUZZ_CHECK(result.written);
  std::optional<platform::PixelBuffer> picture = platform::DecodePng(pngPath);
  FUZZ_CHECK(picture && picture->Width() == width && picture->Height() == height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint32_t expected;
      if (kind == kPalette) {
        const uint8_t* entry = &raw[3 * size_t(y * 16 + x)];
        expected = 0xFF000000u | uint32_t(entry[0]) << 16 | uint32_t(entry[1]) << 8 | entry[2];
      } else {
        uint8_t index = raw[kind == kImage ? size_t(y) * width + x : size_t(x) * height + y];
        expected = index == 0 && opaqueZero == 0 ? 0 : fuzz::TestPaletteWord(index);
      }
      FUZZ_CHECK(picture->Pixel(x, y) == expected);
    }
  }
  return 0;
}
