/*
 * Small files of palette indices and raw palettes are converted to PNG, and the pictures are
 * decoded again and compared pixel by pixel with the colours the source bytes select. The fixture
 * writes the test palette before each case, and Entry works out the expected colours from a
 * formula instead of reading them back. The current palette belongs to the whole process, so
 * conversions made directly in the test process rely on that palette being the same in each case.
 * Conversions that end the program, or that depend on no palette being loaded yet, run in a child
 * process through EXPECT_EXIT.
 */
#include <gtest/gtest.h>

#include "gfx/gfx.h"
#include "platform/png_io.h"
#include "support/pack_folder.h"
#include "support/temp_dir.h"

namespace {

using platform::PixelBuffer;
using testing_support::TempDir;
using testing_support::TestPalette;

// The opaque pixel word of test palette entry i, with alpha on top, then red, green and blue.
// Entry 5 is (5, 250, 35), or 0xFF05FA23; for entry 255 the blue wraps, 1785 % 256 = 249. Valid
// for 0 to 255 only: a larger i would spill from red into alpha.
uint32_t Entry(int i) {
  return 0xFF000000u | i << 16 | (255 - i) << 8 | (7 * i) % 256;
}

// Every case runs over the test palette at the library's default path.
class IndexedToPng : public testing::Test {
 protected:
  // The converters for images and textures take no palette argument and find this file themselves,
  // so it has to exist before the first conversion.
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    dir_.Write("decompile/PALETTE/PLAYPAL.1.D2P", TestPalette());
  }
  // A picture that cannot be decoded fails the test here and gives an empty buffer, so that the
  // caller does not read an empty optional.
  PixelBuffer Picture(const std::string& path) {
    std::optional<PixelBuffer> picture = platform::DecodePng(path);
    EXPECT_TRUE(picture) << path;
    return picture.value_or(PixelBuffer());
  }
  // The relative paths handed to the converters resolve inside this folder.
  TempDir dir_{true};
};

TEST_F(IndexedToPng, IndexZeroIsTransparentUnlessOpaqueZero) {
  dir_.Write("two.D2I", std::vector<uint8_t>{0, 5});
  ASSERT_TRUE(
      GFX::TavConvertImage("two.D2I", 2, 1, gfx::kZeroTransparent, gfx::kSaveFile, "clear.png")
          .written);
  ASSERT_TRUE(GFX::TavConvertImage("two.D2I", 2, 1, gfx::kZeroOpaque, gfx::kSaveFile, "opaque.png")
                  .written);
  PixelBuffer clear = Picture("clear.png"), opaque = Picture("opaque.png");
  EXPECT_EQ(clear.Format(), platform::PixelFormat::kRgba);
  // The whole word is 0, transparent black. Entry 0 with only its alpha cleared would be
  // 0x0000FF00, since its green is 255.
  EXPECT_EQ(clear.Pixel(0, 0), 0u);
  EXPECT_EQ(clear.Pixel(1, 0), Entry(5));
  EXPECT_EQ(opaque.Pixel(0, 0), Entry(0));
  EXPECT_EQ(opaque.Pixel(1, 0), Entry(5));
}

TEST_F(IndexedToPng, RawImagesAreRowMajorAndTextureLevelsColumnMajor) {
  dir_.Write("six.raw", std::vector<uint8_t>{10, 11, 12, 13, 14, 15, 99});  // one byte extra
  ASSERT_TRUE(
      GFX::TavConvertImage("six.raw", 2, 3, gfx::kZeroTransparent, gfx::kSaveFile, "image.png")
          .written);
  ASSERT_TRUE(
      GFX::TavConvertTexture("six.raw", 2, 3, gfx::kZeroTransparent, gfx::kSaveFile, "texture.png")
          .written);
  PixelBuffer image = Picture("image.png"), texture = Picture("texture.png");
  // In a picture 2 wide and 3 high, pixel (x, y) is byte y * 2 + x of an image but byte x * 3 + y
  // of a texture level. Pixel (1, 0) is thus 11 in one and 13 in the other.
  const int imageOrder[3][2] = {{10, 11}, {12, 13}, {14, 15}};
  const int textureOrder[3][2] = {{10, 13}, {11, 14}, {12, 15}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 2; ++x) {
      EXPECT_EQ(image.Pixel(x, y), Entry(imageOrder[y][x])) << x << "," << y;
      EXPECT_EQ(texture.Pixel(x, y), Entry(textureOrder[y][x])) << x << "," << y;
    }
  }
}

TEST_F(IndexedToPng, PalettePictureHoldsEntryIAtColumnIMod16RowIDiv16) {
  std::vector<uint8_t> palette = TestPalette();
  palette.resize(800, 0xAA);  // bytes after the first 768 are not read
  dir_.Write("p.D2P", palette);
  ASSERT_TRUE(GFX::TavConvertPalette("p.D2P", gfx::kSaveFile, "p.png").written);
  PixelBuffer picture = Picture("p.png");
  ASSERT_EQ(picture.Width(), 16);
  ASSERT_EQ(picture.Height(), 16);
  EXPECT_EQ(picture.Pixel(0, 0), Entry(0));
  // Entry 17 sits at column 17 % 16 = 1 and row 17 / 16 = 1.
  EXPECT_EQ(picture.Pixel(1, 1), Entry(17));
  EXPECT_EQ(picture.Pixel(15, 15), Entry(255));
}

TEST_F(IndexedToPng, ShortSourcesAreTheStreamFailureAndWriteNothing) {
  // Each source is one byte short: 767 of the 768 a palette needs, and 5 of the 2 * 3 = 6 for the
  // texture level.
  dir_.Write("short.D2P", std::vector<uint8_t>(767, 1));
  dir_.Write("short.D2T", std::vector<uint8_t>(5, 1));
  dir_.Write("old.png", std::string("old"));
  EXPECT_EXIT(GFX::TavConvertPalette("short.D2P", gfx::kSaveFile, "old.png"),
              testing::ExitedWithCode(255), "^Error reading from stream\n$");
  EXPECT_EXIT(
      GFX::TavConvertTexture("short.D2T", 2, 3, gfx::kZeroTransparent, gfx::kSaveFile, "old.png"),
      testing::ExitedWithCode(255), "^Error reading from stream\n$");
  // A source that does not exist ends in the same way as one that is too short.
  EXPECT_EXIT(
      GFX::TavConvertImage("missing.D2I", 1, 1, gfx::kZeroTransparent, gfx::kSaveFile, "old.png"),
      testing::ExitedWithCode(255), "^Error reading from stream\n$");
  // A width and height beyond the data fail without an attempt to hold the picture.
  EXPECT_EXIT(GFX::TavConvertImage("short.D2T", 100000, 100000, gfx::kZeroTransparent,
                                   gfx::kSaveFile, "old.png"),
              testing::ExitedWithCode(255), "^Error reading from stream\n$");
  EXPECT_EQ(dir_.Read("old.png"), (std::vector<uint8_t>{'o', 'l', 'd'}));
}

TEST_F(IndexedToPng, AllZeroTransparentImageNeedsNoPalette) {
  // Takes away the palette that SetUp wrote. The conversions below need a fresh process, because a
  // palette loaded by an earlier case would hide that the file is gone.
  std::filesystem::remove(dir_ / "decompile/PALETTE/PLAYPAL.1.D2P");
  dir_.Write("zero.D2I", std::vector<uint8_t>(4, 0));
  dir_.Write("one.D2I", std::vector<uint8_t>{0, 1});
  // Status 0 shows that no palette was asked for, since a missing one ends the program with status
  // 1. Status 2 stands for a picture that was not written.
  EXPECT_EXIT(std::exit(GFX::TavConvertImage("zero.D2I", 2, 2, gfx::kZeroTransparent,
                                             gfx::kSaveFile, "z.png")
                                .written
                            ? 0
                            : 2),
              testing::ExitedWithCode(0), "");
  // One index other than 0 is enough to need the palette.
  EXPECT_EXIT(GFX::TavConvertImage("one.D2I", 2, 1, gfx::kZeroTransparent, gfx::kSaveFile, "o.png"),
              testing::ExitedWithCode(1), "Palette doesn't exist! Please decompile first!");
}

// Unlike a short source, a target that cannot be written does not end the program: the caller gets
// written == false and must check it.
TEST_F(IndexedToPng, UnwritablePictureIsReportedToTheCaller) {
  dir_.Write("two.D2I", std::vector<uint8_t>{1, 2});
  dir_.MakeFolder("folder.png");
  EXPECT_FALSE(
      GFX::TavConvertImage("two.D2I", 2, 1, gfx::kZeroTransparent, gfx::kSaveFile, "nowhere\\x.png")
          .written);
  // A missing folder on the way to the picture is not created.
  EXPECT_FALSE(dir_.Exists("nowhere"));
  EXPECT_FALSE(
      GFX::TavConvertImage("two.D2I", 2, 1, gfx::kZeroTransparent, gfx::kSaveFile, "folder.png")
          .written);
  // A width of 0 leaves no picture to write, so the result is false and no file appears.
  EXPECT_FALSE(
      GFX::TavConvertImage("two.D2I", 0, 1, gfx::kZeroTransparent, gfx::kSaveFile, "empty.png")
          .written);
  EXPECT_FALSE(dir_.Exists("empty.png"));
}

TEST_F(IndexedToPng, ProgramPathsWithBackslashesAndAnyCaseFindTheirFiles) {
  dir_.Write("decompile/SPRITE/TROOA1.X1.D2T", std::vector<uint8_t>{3});
  // The target folder must be there beforehand, since the converter does not make it.
  dir_.MakeFolder("decompile/png/SPRITE");
  ASSERT_TRUE(GFX::TavConvertTexture("decompile\\SPRITE\\TROOA1.X1.D2T", 1, 1,
                                     gfx::kZeroTransparent, gfx::kSaveFile,
                                     "decompile\\png\\SPRITE\\TROOA1.X1.PNG")
                  .written);
  EXPECT_TRUE(dir_.Exists("decompile/png/SPRITE/TROOA1.X1.PNG"));
}

}  // namespace
