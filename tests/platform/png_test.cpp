/*
 * Builds small PNG files with MakePng, decodes them and compares the layout and pixel words with
 * values worked out by hand, then sends pictures through EncodePng and DecodePng and compares the
 * samples. Damaged files must give no picture and a message. Cases decoded from memory need no
 * folder, while those that go through a file name work in a TempDir.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/png_io.h"
#include "png_fixture.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using testing_support::MakePng;
using testing_support::PngSpec;
using testing_support::TempDir;

// libpng's rounding of a 16-bit sample to 8 bits.
uint8_t Scale16(uint16_t v) {
  // The added 32895 makes this round instead of cutting off the low byte: 0x00FF gives (65025 +
  // 32895) >> 16 = 1, where the high byte alone would be 0. The top value 0xFFFF gives 255, so the
  // result fits a byte.
  return static_cast<uint8_t>((v * 255u + 32895u) >> 16);
}

// The format is the layout the decoder should choose, which can differ from the file's own. Pixel
// words hold alpha, red, green and blue from the top byte down, so the RGBA samples 1, 2, 3, 4
// become 0x04010203.
struct DecodeCase {
  const char* name;
  PngSpec spec;
  PixelFormat format;
  std::vector<uint32_t> pixels;  // pixel words, row by row
};

std::vector<DecodeCase> DecodeCases() {
  std::vector<DecodeCase> cases;
  // 4 x 1 grey at 1, 2 and 4 bits: low-bit grey widens to the full 8-bit range.
  cases.push_back({"grey1",
                   {4, 1, 1, 0, {}, {}, {{0b10100000}}},
                   PixelFormat::kGrey,
                   {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000}});
  // The byte splits from its high end into samples 0, 1, 2 and 3, each multiplied by 85 to reach
  // 0, 0x55, 0xAA and 0xFF.
  cases.push_back({"grey2",
                   {4, 1, 2, 0, {}, {}, {{0b00011011}}},
                   PixelFormat::kGrey,
                   {0xFF000000, 0xFF555555, 0xFFAAAAAA, 0xFFFFFFFF}});
  cases.push_back(
      {"grey4", {2, 1, 4, 0, {}, {}, {{0x0F}}}, PixelFormat::kGrey, {0xFF000000, 0xFFFFFFFF}});
  cases.push_back({"grey8",
                   {2, 1, 8, 0, {}, {}, {{0x12, 0xFE}}},
                   PixelFormat::kGrey,
                   {0xFF121212, 0xFFFEFEFE}});
  // 0x1234 scales to 0x12, and multiplying by 0x010101 copies that into red, green and blue.
  uint8_t g16 = Scale16(0x1234);
  cases.push_back({"grey16",
                   {1, 1, 16, 0, {}, {}, {{0x12, 0x34}}},
                   PixelFormat::kGrey,
                   {0xFF000000u | g16 * 0x010101u}});
  cases.push_back(
      {"grey_alpha8", {1, 1, 8, 4, {}, {}, {{0x40, 0x80}}}, PixelFormat::kRgba, {0x80404040}});
  cases.push_back({"grey_alpha16",
                   {1, 1, 16, 4, {}, {}, {{0x40, 0x00, 0xFF, 0xFF}}},
                   PixelFormat::kRgba,
                   {0xFF000000u | Scale16(0x4000) * 0x010101u}});
  // The transparent grey is stored as a 16-bit value, here 0x0012. Only the sample equal to it
  // gets alpha 0, and having such a value turns the grey picture into RGBA.
  cases.push_back({"grey8_trns",
                   {2, 1, 8, 0, {}, {0x00, 0x12}, {{0x12, 0x13}}},
                   PixelFormat::kRgba,
                   {0x00121212, 0xFF131313}});
  cases.push_back({"rgb8", {1, 1, 8, 2, {}, {}, {{1, 2, 3}}}, PixelFormat::kRgb, {0xFF010203}});
  cases.push_back(
      {"rgb16",
       {1, 1, 16, 2, {}, {}, {{0x12, 0x34, 0xAB, 0xCD, 0xFF, 0xFF}}},
       PixelFormat::kRgb,
       {0xFF000000u | uint32_t{Scale16(0x1234)} << 16 | uint32_t{Scale16(0xABCD)} << 8 | 0xFF}});
  cases.push_back(
      {"rgba8", {1, 1, 8, 6, {}, {}, {{1, 2, 3, 4}}}, PixelFormat::kRgba, {0x04010203}});
  cases.push_back({"palette",
                   {2, 1, 8, 3, {10, 20, 30, 40, 50, 60}, {}, {{1, 0}}},
                   PixelFormat::kRgb,
                   {0xFF28323C, 0xFF0A141E}});
  // The transparency list may be shorter than the palette. It covers entry 0 alone here, so entry
  // 1 stays opaque.
  cases.push_back({"palette_trns",
                   {2, 1, 8, 3, {10, 20, 30, 40, 50, 60}, {0x00}, {{1, 0}}},
                   PixelFormat::kRgba,
                   {0xFF28323C, 0x000A141E}});
  // Two indices share the byte, high half first: 0x10 is entry 1, then entry 0.
  cases.push_back({"palette4",
                   {2, 1, 4, 3, {10, 20, 30, 40, 50, 60}, {}, {{0x10}}},
                   PixelFormat::kRgb,
                   {0xFF28323C, 0xFF0A141E}});
  return cases;
}

TEST(Png, DecodesEveryColourTypeAndBitDepthTo8BitSamples) {
  for (const DecodeCase& c : DecodeCases()) {
    std::vector<uint8_t> file = MakePng(c.spec);
    std::string error;
    std::optional<PixelBuffer> pixels = DecodePngBytes(file, &error);
    ASSERT_TRUE(pixels) << c.name << ": " << error;
    EXPECT_EQ(pixels->Format(), c.format) << c.name;
    ASSERT_EQ(pixels->Width(), static_cast<int>(c.spec.width)) << c.name;
    ASSERT_EQ(pixels->Height(), static_cast<int>(c.spec.height)) << c.name;
    for (size_t i = 0; i < c.pixels.size(); ++i) {
      int x = static_cast<int>(i % c.spec.width), y = static_cast<int>(i / c.spec.width);
      EXPECT_EQ(pixels->Pixel(x, y), c.pixels[i]) << c.name << " pixel " << i;
    }
  }
}

TEST(Png, EncodesEachLayoutAsEightBitNonInterlacedAndReadsItBack) {
  TempDir dir(true);
  for (PixelFormat format : {PixelFormat::kGrey, PixelFormat::kRgb, PixelFormat::kRgba}) {
    PixelBuffer pixels(3, 2, format);
    for (int y = 0; y < 2; ++y) {
      // Red, green and blue are equal so that the grey layout can hold the colour too. The largest
      // is 2 * 40 + 1 = 81, so no channel carries into the next.
      for (int x = 0; x < 3; ++x) pixels.SetPixel(x, y, 0x80000000u | (x * 40 + y) * 0x010101u);
    }
    ASSERT_TRUE(EncodePng("pic.png", pixels));
    std::vector<uint8_t> file = dir.Read("pic.png");
    // The signature takes 8 bytes, the length and type of IHDR 8 more and its body 13, so the
    // header fields end at offset 28. The check keeps the reads below inside the file.
    ASSERT_GT(file.size(), 29u);
    EXPECT_EQ(file[24], 8);  // bit depth
    EXPECT_EQ(file[25], format == PixelFormat::kGrey ? 0 : format == PixelFormat::kRgb ? 2 : 6);
    EXPECT_EQ(file[28], 0);  // not interlaced
    std::optional<PixelBuffer> back = DecodePng("pic.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Format(), format);
    EXPECT_EQ(back->Samples(), pixels.Samples());
  }
}

TEST(Png, DamagedOrForeignFilesAreErrorsNotCrashes) {
  PngSpec spec{4, 4, 8, 2, {}, {}, {}};
  spec.rows.assign(4, std::vector<uint8_t>(12, 0x55));
  std::vector<uint8_t> good = MakePng(spec);
  // The undamaged file must decode first, or the failures below would prove nothing.
  ASSERT_TRUE(DecodePngBytes(good));

  std::vector<std::vector<uint8_t>> bad;
  bad.push_back({});
  bad.push_back({'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
  // The cuts leave the signature alone, part of IHDR, everything up to the end of IHDR, and part
  // of the next chunk's header.
  for (size_t cut : {8u, 20u, 33u, 40u}) bad.emplace_back(good.begin(), good.begin() + cut);
  std::vector<uint8_t> crc = good;
  crc[29] ^= 0xFF;  // IHDR's CRC
  bad.push_back(crc);
  std::vector<uint8_t> data = good;
  data[45] ^= 0xFF;  // inside IDAT
  bad.push_back(data);
  // A header that declares 20000 x 20000 pixels with almost nothing behind it.
  PngSpec huge{20000, 20000, 8, 6, {}, {}, {{0, 0, 0, 0}}};
  bad.push_back(MakePng(huge));

  for (size_t i = 0; i < bad.size(); ++i) {
    // A new string for each case, so a message can only come from this call.
    std::string error;
    EXPECT_FALSE(DecodePngBytes(bad[i], &error)) << "case " << i;
    EXPECT_FALSE(error.empty()) << "case " << i;
  }
}

TEST(Png, EmptyPictureIsNotWritten) {
  TempDir dir(true);
  // Width 0 with height 3: one empty side is enough for refusal, and no file may be left behind.
  EXPECT_FALSE(EncodePng("empty.png", PixelBuffer(0, 3, PixelFormat::kRgba)));
  EXPECT_FALSE(dir.Exists("empty.png"));
  EXPECT_FALSE(DecodePng("nothing.png"));
}

}  // namespace
}  // namespace platform
