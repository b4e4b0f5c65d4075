// Interlaced pictures are held whole before their first pass, and a large one is read through
// first: both decode to the same pixels as the rows they were made from.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "platform/png_io.h"

namespace faults_test {
namespace {

uint8_t Grey(uint32_t x, uint32_t y) {
  return static_cast<uint8_t>(x * x + 3 * y * y + x * y);
}

std::string BigEndian(uint32_t v) {
  return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

std::string Chunk(const char* type, const std::string& data) {
  std::string body = type + data;
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
  return BigEndian(static_cast<uint32_t>(data.size())) + body +
         BigEndian(static_cast<uint32_t>(crc));
}

// An 8-bit grey picture of Grey(x, y), its rows split into the seven Adam7 passes.
platform::ByteBuffer InterlacedGrey(uint32_t width, uint32_t height) {
  struct Pass {
    uint32_t x0, y0, dx, dy;
  };
  const Pass passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                         {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  std::string raw;
  for (const Pass& pass : passes) {
    if (pass.x0 >= width) continue;  // an empty pass has no rows at all
    for (uint32_t y = pass.y0; y < height; y += pass.dy) {
      raw += '\0';
      for (uint32_t x = pass.x0; x < width; x += pass.dx) raw += static_cast<char>(Grey(x, y));
    }
  }
  std::string packed(compressBound(raw.size()), '\0');
  uLongf packedSize = packed.size();
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
            reinterpret_cast<const Bytef*>(raw.data()), raw.size(), 1);
  packed.resize(packedSize);
  std::string header = BigEndian(width) + BigEndian(height) + std::string{8, 0, 0, 0, 1};
  std::string file =
      "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", packed) + Chunk("IEND", "");
  return platform::ByteBuffer(file.begin(), file.end());
}

TEST(Interlaced, SmallAndLargePicturesDecodeToTheirPixels) {
  // 5 x 3 leaves passes empty; 8193 x 8192 grey is past the size that is read through first.
  const std::pair<uint32_t, uint32_t> sizes[] = {{5, 3}, {8193, 8192}};
  for (const auto& [width, height] : sizes) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    std::string error;
    auto picture = platform::DecodePngBytes(InterlacedGrey(width, height), &error);
    ASSERT_TRUE(picture) << error;
    ASSERT_EQ(picture->Width(), static_cast<int>(width));
    ASSERT_EQ(picture->Height(), static_cast<int>(height));
    ASSERT_EQ(picture->Format(), platform::PixelFormat::kGrey);
    size_t wrong = 0;
    for (uint32_t y = 0; y < height; ++y) {
      const uint8_t* row = picture->Row(static_cast<int>(y));
      for (uint32_t x = 0; x < width; ++x) {
        if (row[x] != Grey(x, y) && ++wrong <= 3) {
          ADD_FAILURE() << "pixel " << x << "," << y << ": " << int(row[x]) << " instead of "
                        << int(Grey(x, y));
        }
      }
    }
    EXPECT_EQ(wrong, 0u);
  }
}

}  // namespace
}  // namespace faults_test
