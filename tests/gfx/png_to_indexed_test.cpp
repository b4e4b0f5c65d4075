/*
 * Checks the GFX calls that turn PNG pictures back into palettes, raw images and textures. Each
 * case builds a picture from ARGB words, saves it under a temporary folder, converts it by
 * relative path and compares the bytes written. Matching uses one palette held for the whole
 * process. Cases that share the test palette therefore run in-process, while those with a palette
 * of their own run in child processes that hand back the index as exit status.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "gfx/gfx.h"
#include "platform/png_io.h"
#include "support/pack_folder.h"
#include "support/temp_dir.h"

namespace {

using platform::PixelBuffer;
using platform::PixelFormat;
using testing_support::TempDir;
using testing_support::TestPalette;
using Bytes = std::vector<uint8_t>;

// Entry i of the test palette, opaque, with the alpha given.
uint32_t Entry(int i, uint32_t alpha = 255) {
  // Red alone tells the entries apart, and red and green add up to 255. Entry(40) is 0xFF28D718.
  return alpha << 24 | uint32_t(i) << 16 | uint32_t(255 - i) << 8 | uint32_t(7 * i % 256);
}

// The words run row by row and must number at least width * height: in a picture 2 wide, words[3]
// lands at (1, 1).
PixelBuffer Picture(int width, int height, PixelFormat format, const std::vector<uint32_t>& words) {
  PixelBuffer picture(width, height, format);
  for (int i = 0; i < width * height; ++i) picture.SetPixel(i % width, i / width, words[i]);
  return picture;
}

// In-process cases match against the test palette at the default path, which every test of
// this binary uses, so the process-wide current palette is the same whichever loads it.
class PngToIndexed : public testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    dir_.Write("decompile/PALETTE/PLAYPAL.1.D2P", TestPalette());
  }
  void Save(const std::string& path, const PixelBuffer& picture) {
    ASSERT_TRUE(platform::EncodePng(path, picture)) << path;
  }
  TempDir dir_{true};
};

TEST_F(PngToIndexed, PalettePictureRoundTripsToTheSameBytes) {
  Bytes palette(768);
  // Values wrap at 256: byte 10 is 370 + 3 = 373, stored as 117.
  for (size_t i = 0; i < palette.size(); ++i) palette[i] = uint8_t(i * 37 + i / 3);
  dir_.Write("p.D2P", palette);
  ASSERT_TRUE(GFX::TavConvertPalette("p.D2P", gfx::kSaveFile, "p.png").written);
  ASSERT_TRUE(GFX::PNG2Palette("p.png", "back.D2P"));
  EXPECT_EQ(dir_.Read("back.D2P"), palette);
}

TEST_F(PngToIndexed, PaletteReadsTheTopLeftSquareAndIgnoresAlpha) {
  std::vector<uint32_t> words(18 * 17, 0xFFFFFFFFu);
  // Rows are 18 words apart though a palette row takes 16, so entry 17 goes to word 19. The
  // columns and row left over stay white: a reader that ran on across the full width would take
  // white for entry 16.
  for (int i = 0; i < 256; ++i) words[(i / 16) * 18 + i % 16] = uint32_t(i % 3) << 24 | Entry(i, 0);
  Save("big.png", Picture(18, 17, PixelFormat::kRgba, words));
  ASSERT_TRUE(GFX::PNG2Palette("big.png", "out.D2P"));
  EXPECT_EQ(dir_.Read("out.D2P"), TestPalette());
}

TEST_F(PngToIndexed, ImageAndTextureRoundTripThroughTheirPictures) {
  Bytes raw(256);
  // 91 is odd, so i * 91 reaches all 256 values without a repeat.
  for (int i = 0; i < 256; ++i) raw[i] = uint8_t(i * 91 % 256);  // every index once
  dir_.Write("r.raw", raw);
  ASSERT_TRUE(
      GFX::TavConvertImage("r.raw", 32, 8, gfx::kZeroTransparent, gfx::kSaveFile, "image.png")
          .written);
  ASSERT_TRUE(
      GFX::TavConvertTexture("r.raw", 32, 8, gfx::kZeroTransparent, gfx::kSaveFile, "texture.png")
          .written);
  // Index 0 is not a candidate for any colour, so the 0 in raw can only come back by way of its
  // transparent pixel.
  ASSERT_TRUE(GFX::PNG2Image("image.png", "image.D2I"));
  ASSERT_TRUE(GFX::PNG2Texture("texture.png", "texture.D2T"));
  EXPECT_EQ(dir_.Read("image.D2I"), raw);
  EXPECT_EQ(dir_.Read("texture.D2T"), raw);
}

TEST_F(PngToIndexed, ImageIsRowMajorAndTextureColumnMajor) {
  // Pixel (x, y) carries entry 10 * x + y + 1.
  Save("p.png", Picture(2, 3, PixelFormat::kRgba,
                        {Entry(1), Entry(11), Entry(2), Entry(12), Entry(3), Entry(13)}));
  ASSERT_TRUE(GFX::PNG2Image("p.png", "i.raw"));
  ASSERT_TRUE(GFX::PNG2Texture("p.png", "t.raw"));
  EXPECT_EQ(dir_.Read("i.raw"), (Bytes{1, 11, 2, 12, 3, 13}));
  // The column x = 0 comes first, top to bottom, then x = 1.
  EXPECT_EQ(dir_.Read("t.raw"), (Bytes{1, 2, 3, 11, 12, 13}));
}

TEST_F(PngToIndexed, AlphaThresholdsDifferBetweenImageAndTexture) {
  // These values lie on both sides of each limit: an image gives index 0 to alpha below 128, a
  // texture to alpha 0 alone. Entry 42 with alpha 127 thus becomes 0 in the image and 42 in the
  // texture.
  const uint32_t alphas[] = {0, 1, 127, 128, 255};
  std::vector<uint32_t> words;
  for (int i = 0; i < 5; ++i) words.push_back(Entry(40 + i, alphas[i]));
  Save("a.png", Picture(5, 1, PixelFormat::kRgba, words));
  ASSERT_TRUE(GFX::PNG2Image("a.png", "i.raw"));
  ASSERT_TRUE(GFX::PNG2Texture("a.png", "t.raw"));
  EXPECT_EQ(dir_.Read("i.raw"), (Bytes{0, 0, 0, 43, 44}));
  EXPECT_EQ(dir_.Read("t.raw"), (Bytes{0, 41, 42, 43, 44}));
}

TEST_F(PngToIndexed, PicturesWithoutAlphaHaveEveryPixelMatched) {
  Save("rgb.png", Picture(2, 1, PixelFormat::kRgb, {Entry(200), Entry(7)}));
  // Black lies 255 + 7k mod 256 from entry k: nearest at entry 183, where 7k mod 256 is 1.
  Save("grey.png", Picture(2, 1, PixelFormat::kGrey, {0xFF000000u, 0xFF000000u}));
  ASSERT_TRUE(GFX::PNG2Image("rgb.png", "rgb.raw"));
  ASSERT_TRUE(GFX::PNG2Texture("grey.png", "grey.raw"));
  EXPECT_EQ(dir_.Read("rgb.raw"), (Bytes{200, 7}));
  // Entry 0 would be nearer, at 255, but is no candidate. The distance is the sum of the channel
  // differences; with squares, entry 110 (33129) would beat entry 183 (38674).
  EXPECT_EQ(dir_.Read("grey.raw"), (Bytes{183, 183}));
}

TEST_F(PngToIndexed, MissingUndecodableOrSmallPicturesWriteNothing) {
  dir_.Write("text.png", std::string("not a picture"));
  // This picture and the next are each one pixel short, in one direction, of the 16 x 16 a palette
  // needs.
  Save("narrow.png", PixelBuffer(15, 16, PixelFormat::kRgb));
  Save("short.png", PixelBuffer(16, 15, PixelFormat::kRgb));
  // An output that already exists shows that a refused input neither empties nor replaces it.
  dir_.Write("old.raw", std::string("old"));
  for (const char* input : {"missing.png", "text.png"}) {
    EXPECT_FALSE(GFX::PNG2Palette(input, "old.raw")) << input;
    EXPECT_FALSE(GFX::PNG2Image(input, "old.raw")) << input;
    EXPECT_FALSE(GFX::PNG2Texture(input, "old.raw")) << input;
  }
  EXPECT_FALSE(GFX::PNG2Palette("narrow.png", "old.raw"));
  EXPECT_FALSE(GFX::PNG2Palette("short.png", "old.raw"));
  EXPECT_EQ(dir_.Read("old.raw"), (Bytes{'o', 'l', 'd'}));
  // A 15 x 16 picture is still a raw image.
  EXPECT_TRUE(GFX::PNG2Image("narrow.png", "narrow.raw"));
  EXPECT_EQ(dir_.Read("narrow.raw").size(), 15u * 16u);
}

TEST_F(PngToIndexed, FailedWritesAreReported) {
  // 16 x 16 is enough for all three calls, so only the output path can make them fail.
  Save("p.png", PixelBuffer(16, 16, PixelFormat::kRgb));
  dir_.MakeFolder("folder.raw");
  for (const char* output : {"nowhere\\out.raw", "folder.raw"}) {
    EXPECT_FALSE(GFX::PNG2Palette("p.png", output)) << output;
    EXPECT_FALSE(GFX::PNG2Image("p.png", output)) << output;
    EXPECT_FALSE(GFX::PNG2Texture("p.png", output)) << output;
  }
  EXPECT_FALSE(dir_.Exists("nowhere"));
}

// Cases with a palette of their own run in a fresh process, where that palette is the first to
// load; the index written for a one-pixel picture comes back as the exit status.
struct NearestCase {
  const char* what;
  Bytes palette;
  uint32_t pixel;
  int image, texture;  // expected index from PNG2Image and from PNG2Texture
};

// The tail follows the entries as it is, so one or two bytes there leave the last entry
// incomplete.
Bytes Palette(std::initializer_list<std::initializer_list<int>> entries, Bytes tail = {}) {
  Bytes bytes;
  for (const auto& entry : entries) {
    for (int channel : entry) bytes.push_back(uint8_t(channel));
  }
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  return bytes;
}

Bytes LongPalette() {  // 258 entries; only entry 257 is near the pixel
  // One byte is written per pixel, so index 257 comes out as 257 - 256 = 1, although entry 1
  // itself is far from the pixel.
  Bytes bytes(258 * 3, 200);
  bytes[257 * 3] = bytes[257 * 3 + 1] = bytes[257 * 3 + 2] = 10;
  return bytes;
}

Bytes TiedPalette() {  // entries 7 and 12 equal the pixel, the rest are far from it
  Bytes bytes(768, 250);
  for (int k : {7, 12}) bytes[3 * k] = 30, bytes[3 * k + 1] = 60, bytes[3 * k + 2] = 90;
  return bytes;
}

Bytes BlackZeroPalette() {  // entry 0 black, entry 9 the least far from black
  Bytes bytes(768, 100);
  // Entry 9 starts at byte 27. It lies 9 from black and the grey entries 300, so it wins once
  // entry 0, an exact match, is left out.
  for (int c = 0; c < 3; ++c) bytes[c] = 0, bytes[27 + c] = 3;
  return bytes;
}

// 254 means the picture could not be saved, 255 that the output failed or was not one byte long.
// The expected indices stay below 10, so neither passes for a result.
int IndexOf(const NearestCase& c, bool texture) {
  TempDir dir(true);
  dir.Write("pal.D2P", c.palette);
  PixelBuffer picture(1, 1, PixelFormat::kRgba);
  picture.SetPixel(0, 0, c.pixel);
  if (!platform::EncodePng("p.png", picture)) return 254;
  // Has to precede the conversion, which loads the default palette when none is current.
  GFX::TavLoadPalette("pal.D2P");
  bool written = texture ? GFX::PNG2Texture("p.png", "out") : GFX::PNG2Image("p.png", "out");
  Bytes out = dir.Read("out");
  return written && out.size() == 1 ? out[0] : 255;
}

TEST(PngToIndexedNearest, MatchesAmongEntriesOneToNMinusOneWithTiesToTheLowest) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // In the equal distance case the pixel is (10, 0, 0): entry 2 differs by 10 and entry 3 by 5 + 5
  // = 10, so the lower index wins.
  const NearestCase cases[] = {
      {"two equal entries", TiedPalette(), 0xFF1E3C5Au, 7, 7},
      {"equal distance, lower index", Palette({{0, 0, 0}, {90, 90, 90}, {20, 0, 0}, {5, 5, 0}}),
       0xFF0A0000u, 2, 2},
      {"black never takes entry 0", BlackZeroPalette(), 0xFF000000u, 9, 9},
      {"five bytes: no candidate", Palette({{5, 5, 5}}, {5, 5}), 0xFF050505u, 0, 0},
      {"six bytes: entry 1 only", Palette({{5, 5, 5}, {250, 250, 250}}), 0xFF050505u, 1, 1},
      {"a partial entry is no entry", Palette({{0, 0, 0}, {90, 90, 90}}, {5, 5}), 0xFF050505u, 1,
       1},
      {"index keeps its low 8 bits", LongPalette(), 0xFF0A0A0Au, 1, 1},
      {"alpha 127", TiedPalette(), 0x7F1E3C5Au, 0, 7},
  };
  for (const NearestCase& c : cases) {
    EXPECT_EXIT(std::exit(IndexOf(c, false)), testing::ExitedWithCode(c.image), "") << c.what;
    EXPECT_EXIT(std::exit(IndexOf(c, true)), testing::ExitedWithCode(c.texture), "") << c.what;
  }
}

TEST(PngToIndexedNearest, WithoutAPaletteTheDefaultOneLoadsFirst) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TempDir dir(true);
  PixelBuffer picture(1, 1, PixelFormat::kRgb);
  picture.SetPixel(0, 0, Entry(77));
  ASSERT_TRUE(platform::EncodePng("p.png", picture));
  auto index = [&] {
    bool written = GFX::PNG2Image("p.png", "out");
    Bytes out = dir.Read("out");
    std::exit(written && out.size() == 1 ? out[0] : 255);
  };
  EXPECT_EXIT(index(), testing::ExitedWithCode(1),
              "Palette doesn't exist! Please decompile first!");
  // A child reruns the test body up to its own EXPECT_EXIT, so only the second one finds this
  // file.
  dir.Write("decompile/PALETTE/PLAYPAL.1.D2P", TestPalette());
  EXPECT_EXIT(index(), testing::ExitedWithCode(77), "");
}

}  // namespace
