// Pictures back to indexed files: any PNG file (an input that starts like one, its chunk
// checksums made right) or a valid one of any layout made from the input (png_builder.h),
// through PNG2Image, PNG2Texture and PNG2Palette into a scratch folder, over a current palette of
// 256 distinct colours. What decodes must give one index a pixel in the order of each kind, 0
// exactly for the transparent ones and else an entry no farther than any other; what does not
// decode writes nothing.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "fuzz_support.h"
#include "gfx/gfx.h"
#include "platform/files.h"
#include "platform/png_io.h"
#include "png_builder.h"

using platform::ByteBuffer;
using platform::PixelBuffer;

namespace {

// Beyond this many pixels only the lengths and the transparent pixels are checked.
constexpr size_t kMostPixelsMatched = 1 << 14;

int Distance(uint32_t a, uint32_t b) {
  int total = 0;
  for (int shift : {16, 8, 0}) total += std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF));
  return total;
}

void CheckIndex(uint32_t word, uint8_t index, bool transparent, bool matched) {
  FUZZ_CHECK((index == 0) == transparent);
  if (transparent || !matched) return;
  const int chosen = Distance(word, fuzz::TestPaletteWord(index));
  for (int k = 1; k < 256; ++k) FUZZ_CHECK(chosen <= Distance(word, fuzz::TestPaletteWord(k)));
}

std::optional<ByteBuffer> Output(const std::string& path) {
  return platform::ReadWholeFile(path);
}

void CheckConversions(const std::string& picturePath, const ByteBuffer& file) {
  static const std::string imagePath = fuzz::ScratchPath("out.raw");
  static const std::string texturePath = fuzz::ScratchPath("out.d2t");
  static const std::string palettePath = fuzz::ScratchPath("out.d2p");
  for (const std::string* path : {&imagePath, &texturePath, &palettePath}) {
    std::error_code ec;
    std::filesystem::remove(*path, ec);
  }
  const std::optional<PixelBuffer> picture = platform::DecodePngBytes(file);
  const bool image = GFX::PNG2Image(picturePath, imagePath);
  const bool texture = GFX::PNG2Texture(picturePath, texturePath);
  const bool palette = GFX::PNG2Palette(picturePath, palettePath);
  if (!picture) {
    FUZZ_CHECK(!image && !texture && !palette);
    for (const std::string* path : {&imagePath, &texturePath, &palettePath}) {
      FUZZ_CHECK(!std::filesystem::exists(*path));
    }
    return;
  }
  const int width = picture->Width(), height = picture->Height();
  const size_t pixels = size_t(width) * size_t(height);
  const bool matched = pixels <= kMostPixelsMatched;

  FUZZ_CHECK(image && texture);
  const std::optional<ByteBuffer> rows = Output(imagePath);
  const std::optional<ByteBuffer> columns = Output(texturePath);
  FUZZ_CHECK(rows && rows->size() == pixels && columns && columns->size() == pixels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t word = picture->Pixel(x, y);
      const uint32_t alpha = word >> 24;
      CheckIndex(word, (*rows)[size_t(y) * width + x], alpha <= 127, matched);
      CheckIndex(word, (*columns)[size_t(x) * height + y], alpha == 0, matched);
    }
  }

  const bool big = width >= 16 && height >= 16;
  FUZZ_CHECK(palette == big);
  const std::optional<ByteBuffer> entries = Output(palettePath);
  FUZZ_CHECK(entries.has_value() == big);
  if (!big) return;
  FUZZ_CHECK(entries->size() == 768);
  for (int i = 0; i < 256; ++i) {
    const uint32_t word = picture->Pixel(i % 16, i / 16);
    for (int c = 0; c < 3; ++c) {
      FUZZ_CHECK((*entries)[3 * size_t(i) + c] == uint8_t(word >> (16 - 8 * c)));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::LoadTestPalette();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string picturePath = fuzz::ScratchPath("in.png");
  ByteBuffer file;
  if (size > 0 && data[0] == 0x89) {
    file = fuzz::WithRightChecksums(platform::ByteBuffer(data, data + size));
  } else {
    fuzz::Input input(data, size);
    const bool interlaced = input.Byte() & 1;
    file = fuzz::PngMaker(input, 40).File(interlaced);
  }
  FUZZ_CHECK(platform::WriteWholeFile(picturePath, file));
  CheckConversions(picturePath, file);
  return 0;
}
