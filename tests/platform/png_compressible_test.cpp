// Pictures whose data deflates as far as deflate goes (one colour throughout) in the packed
// layouts: each expands to several times its packed samples, and must still decode, while a
// picture that declares more than its data could hold is still refused.
#include <gtest/gtest.h>

#include "platform/png_io.h"
#include "png_fixture.h"

namespace platform {
namespace {

using testing_support::MakePng;
using testing_support::PngSpec;

TEST(PngCompressible, OneColourPicturesInPackedLayoutsDecode) {
  struct Case {
    const char* what;
    PngSpec layout;
    PixelFormat format;
    uint32_t word;
  };
  const Case cases[] = {
      {"transparent 8-bit palette",
       {256, 256, 8, 3, {9, 8, 7}, {0}, {}},
       PixelFormat::kRgba,
       0x00090807},
      {"1-bit palette with alpha",
       {1024, 512, 1, 3, {1, 2, 3, 4, 5, 6}, {0, 77}, {}},
       PixelFormat::kRgba,
       0x4D040506},
      {"1-bit grey", {1024, 1024, 1, 0, {}, {}, {}}, PixelFormat::kGrey, 0xFFFFFFFF},
  };
  for (Case c : cases) {
    uint8_t fill = c.layout.bitDepth == 1 ? 0xFF : 0;
    c.layout.rows.assign(c.layout.height,
                         std::vector<uint8_t>((c.layout.width * c.layout.bitDepth + 7) / 8, fill));
    std::vector<uint8_t> file = MakePng(c.layout);
    std::string error;
    std::optional<PixelBuffer> picture = DecodePngBytes(file, &error);
    ASSERT_TRUE(picture) << c.what << " (" << file.size() << " bytes): " << error;
    EXPECT_EQ(picture->Width(), static_cast<int>(c.layout.width)) << c.what;
    EXPECT_EQ(picture->Height(), static_cast<int>(c.layout.height)) << c.what;
    EXPECT_EQ(picture->Format(), c.format) << c.what;
    EXPECT_EQ(picture->Pixel(picture->Width() - 1, picture->Height() - 1), c.word) << c.what;
  }
}

TEST(PngCompressible, PackedPictureDeclaringMoreThanItsDataIsRefused) {
  // 20000 x 20000 one-bit pixels need 50 MB of image data; the file holds one row.
  PngSpec declared{20000, 20000, 1, 0, {}, {}, {std::vector<uint8_t>(2500, 0)}};
  std::string error;
  EXPECT_FALSE(DecodePngBytes(MakePng(declared), &error));
  EXPECT_EQ(error, "its size is larger than its data can hold");
}

}  // namespace
}  // namespace platform
