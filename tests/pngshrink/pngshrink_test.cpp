/*
 * Runs the pngshrink program on pack folders built in code and checks its printed lines, its exit
 * status and the pictures it writes. A text header in bin gives an asset's type, the type decides
 * which level is the source (X1, or X2 for a flat), and the smaller levels up to X8 are made from
 * it. The helpers build noise pictures and the expected "Exported" lines, which the tests join in
 * the order the program must print them. The expected samples come from calling the platform's own
 * bilinear resize on the same source.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/png_fixture.h"
#include "platform/png_io.h"
#include "platform/resize.h"
#include "support/pack_folder.h"

namespace {

using platform::PixelBuffer;
using platform::PixelFormat;
using testing_support::PackFolder;
using testing_support::RunResult;
using Lines = std::vector<std::string>;

const std::string kBanner = "Marrowick - https://marrowick.example.org";
const std::string kDone = "Successfully downscaled all X1 files.";

// The standard fixes the output of mt19937 for a given seed, so the same arguments give the same
// picture on every run. Tests use different seeds to keep their sources apart.
PixelBuffer Noise(int width, int height, PixelFormat format, unsigned seed) {
  std::mt19937 random(seed);
  PixelBuffer picture(width, height, format);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.SetPixel(x, y, random());
  }
  return picture;
}

std::vector<uint8_t> Png(const PixelBuffer& picture) {
  // A failed encode gives an empty file here and no assertion; it would surface later as a source
  // that cannot be decoded.
  return platform::EncodePngBytes(picture).value_or(std::vector<uint8_t>{});
}

// The lines run from level `from` through 8, so level k sits at index k - from: Exported(base, 2)
// has seven lines, with X4 at index 2.
Lines Exported(const std::string& base, int from) {
  Lines lines;
  for (int k = from; k <= 8; ++k) {
    lines.push_back("Exported: decompile\\PNG\\" + base + ".X" + std::to_string(k) + ".PNG");
  }
  return lines;
}

Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class Pngshrink : public testing::Test {
 protected:
  std::optional<PixelBuffer> Picture(const std::string& relative) const {
    return platform::DecodePngBytes(pack_.Read(relative));
  }
  PackFolder pack_{{"pngshrink"}};
};

TEST_F(Pngshrink, ResamplesEveryLevelOfASpriteAndAFlatStraightFromItsSource) {
  // The odd spacing and mixed case are deliberate input: the type must still be read as a sprite,
  // and the unrelated WIDTH line must do no harm.
  pack_.Write("bin/Boss.txt", "type:  sprite \r\nWIDTH: 5\r\n");
  const PixelBuffer sprite = Noise(64, 128, PixelFormat::kRgba, 1);
  const std::vector<uint8_t> spriteFile = Png(sprite);
  pack_.Write("decompile/png/sprite/BOSS.X1.PNG", spriteFile);
  pack_.Write("bin/FLOOR.TXT", "TYPE: FLAT\r\n");
  const PixelBuffer flat = Noise(64, 64, PixelFormat::kRgb, 2);
  pack_.Write("decompile/png/FLAT/FLOOR.X2.PNG", Png(flat));
  // A flat starts at X2. This X1 is no PNG, so reading it would bring an error line and fail the
  // run.
  pack_.Write("decompile/png/FLAT/FLOOR.X1.PNG", std::string("never read"));
  pack_.Write("decompile/png/FLAT/FLOOR.X4.PNG", std::string("old level, replaced"));

  RunResult run = pack_.Run("pngshrink");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(
      run.OutLines(),
      Concat({{kBanner, "Checking: BOSS.TXT", "Downscaling: decompile\\PNG\\SPRITE\\BOSS.X1.PNG"},
              Exported("SPRITE\\BOSS", 2),
              {"Checking: FLOOR.TXT", "Downscaling: decompile\\PNG\\FLAT\\FLOOR.X2.PNG"},
              Exported("FLAT\\FLOOR", 3),
              {kDone}}));

  struct Level {
    std::string file;
    // Refers to the test's own picture, which must outlive the table; both sources are locals
    // declared before it.
    const PixelBuffer& source;
    int width, height;
  };
  // Each level halves the source and no side drops below 1. The 64 x 128 sprite is 1 x 2 at X7,
  // and at X8 its width stays 1 while its height becomes 1. The flat is 64 x 64 at X2, so it
  // reaches 1 x 1 only at X8.
  const Level levels[] = {
      {"sprite/BOSS.X2.PNG", sprite, 32, 64}, {"sprite/BOSS.X3.PNG", sprite, 16, 32},
      {"sprite/BOSS.X4.PNG", sprite, 8, 16},  {"sprite/BOSS.X5.PNG", sprite, 4, 8},
      {"sprite/BOSS.X6.PNG", sprite, 2, 4},   {"sprite/BOSS.X7.PNG", sprite, 1, 2},
      {"sprite/BOSS.X8.PNG", sprite, 1, 1},   {"FLAT/FLOOR.X3.PNG", flat, 32, 32},
      {"FLAT/FLOOR.X4.PNG", flat, 16, 16},    {"FLAT/FLOOR.X5.PNG", flat, 8, 8},
      {"FLAT/FLOOR.X6.PNG", flat, 4, 4},      {"FLAT/FLOOR.X7.PNG", flat, 2, 2},
      {"FLAT/FLOOR.X8.PNG", flat, 1, 1},
  };
  for (const Level& level : levels) {
    std::optional<PixelBuffer> written = Picture("decompile/png/" + level.file);
    ASSERT_TRUE(written) << level.file;
    ASSERT_EQ(written->Width(), level.width) << level.file;
    ASSERT_EQ(written->Height(), level.height) << level.file;
    EXPECT_EQ(written->Format(), level.source.Format()) << level.file;
    // Resampled from the source itself: a chain of halvings would give other samples.
    EXPECT_EQ(written->Samples(),
              platform::ResizeBilinear(level.source, level.width, level.height).Samples())
        << level.file;
  }
  // The source level must keep its exact bytes, not merely decode to the same picture.
  EXPECT_EQ(pack_.Read("decompile/png/sprite/BOSS.X1.PNG"), spriteFile);
}

// Takes one small PNG of each colour type through the program and checks the format and first
// pixel of X2. The means are cut down, not rounded: 0 and 255 give 127 (0x7F), and the blue
// samples 0 and 1 give 0.
TEST(PngshrinkLayouts, EachLevelKeepsTheLayoutTheSourceDecodesTo) {
  using testing_support::MakePng;
  using testing_support::PngSpec;
  // Two RGB entries, each used twice in the left 2 x 2 block. Their mean is (10 + 200) / 2 = 105,
  // (20 + 100) / 2 = 60 and (30 + 0) / 2 = 15, hence 0x693C0F.
  const std::vector<uint8_t> palette = {10, 20, 30, 200, 100, 0};
  const std::vector<std::vector<uint8_t>> indices = {{0, 1, 1, 0}, {1, 0, 0, 1}};
  struct Case {
    const char* name;
    PngSpec spec;
    PixelFormat format;
    uint32_t pixel;  // X2, the mean of the four left samples
  };
  // Colour is averaged without regard to alpha: a clear black and an opaque red pixel give red
  // 0x7F at alpha 0x7F, and the palette case keeps 0x693C0F when its first entry turns
  // transparent.
  const Case cases[] = {
      {"grey", {2, 2, 8, 0, {}, {}, {{0, 255}, {0, 255}}}, PixelFormat::kGrey, 0xFF7F7F7F},
      {"rgb",
       {2, 2, 8, 2, {}, {}, {{0, 0, 0, 255, 0, 1}, {0, 0, 0, 255, 0, 1}}},
       PixelFormat::kRgb,
       0xFF7F0000},
      {"rgba",
       {2, 1, 8, 6, {}, {}, {{0, 0, 0, 0, 255, 0, 0, 255}}},
       PixelFormat::kRgba,
       0x7F7F0000},
      {"grey_alpha", {2, 1, 8, 4, {}, {}, {{0, 0, 255, 255}}}, PixelFormat::kRgba, 0x7F7F7F7F},
      {"palette", {4, 2, 8, 3, palette, {}, indices}, PixelFormat::kRgb, 0xFF693C0F},
      {"palette_trns", {4, 2, 8, 3, palette, {0}, indices}, PixelFormat::kRgba, 0x7F693C0F},
  };
  for (const Case& c : cases) {
    // A new folder for each case keeps levels written for one layout from standing in for those of
    // the next.
    PackFolder pack({"pngshrink"});
    pack.Write("bin/T.TXT", "TYPE: TEXTURE\r\n");
    pack.Write("decompile/PNG/TEXTURE/T.X1.PNG", MakePng(c.spec));
    RunResult run = pack.Run("pngshrink");
    EXPECT_EQ(run.status, 0) << c.name << run.out;
    std::optional<PixelBuffer> x2 =
        platform::DecodePngBytes(pack.Read("decompile/PNG/TEXTURE/T.X2.PNG"));
    ASSERT_TRUE(x2) << c.name;
    EXPECT_EQ(x2->Format(), c.format) << c.name;
    EXPECT_EQ(x2->Pixel(0, 0), c.pixel) << c.name << " " << std::hex << x2->Pixel(0, 0);
  }
}

TEST_F(Pngshrink, MissingAndUndecodableSourcesAndOtherEntriesEachGetTheirLine) {
  pack_.Write("bin/a.txt", "TYPE: SPRITE\r\n");  // no X1
  pack_.Write("bin/b.txt", "TYPE: FLAT\r\n");    // X1 but no X2
  pack_.Write("decompile/PNG/FLAT/B.X1.PNG", Png(Noise(4, 4, PixelFormat::kRgb, 3)));
  pack_.Write("bin/c.txt", "TYPE: TEXTURE\r\n");  // X1 is a folder
  pack_.MakeFolder("decompile/PNG/TEXTURE/C.X1.PNG");
  pack_.Write("bin/d.txt", "TYPE: SPRITE\r\n");  // X1 is not a PNG
  pack_.Write("decompile/PNG/SPRITE/D.X1.PNG", std::string("GIF89a"));
  pack_.MakeFolder("bin/g.txt");
  pack_.Write("bin/i.txt", "TYPE: IMAGE\r\n");
  pack_.Write("bin/notes.txt", "nothing to see\r\n");
  pack_.Write("bin/readme.md", "TYPE: SPRITE\r\n");

  RunResult run = pack_.Run("pngshrink");
  EXPECT_EQ(run.status, 1);
  // Entries come in name order. Only D and G count as problems; a missing source is told and
  // passed over, even when a folder bears its name. The image header and the notes get just their
  // "Checking" line, and readme.md gets none.
  EXPECT_EQ(
      run.OutLines(),
      (Lines{
          kBanner, "Checking: A.TXT", "Missing: 'decompile\\PNG\\SPRITE\\A.X1.PNG'. Ignoring.",
          "Checking: B.TXT", "Missing: 'decompile\\PNG\\FLAT\\B.X2.PNG'. Ignoring.",
          "Checking: C.TXT", "Missing: 'decompile\\PNG\\TEXTURE\\C.X1.PNG'. Ignoring.",
          "Checking: D.TXT",
          "Error: 'decompile\\PNG\\SPRITE\\D.X1.PNG' cannot be decoded as a PNG: not a PNG file.",
          "Checking: G.TXT", "Error: 'bin\\G.txt' is a folder, not an asset header.",
          "Checking: I.TXT", "Checking: NOTES.TXT", "Error: 2 problems, see above."}));
  EXPECT_TRUE(run.err.empty()) << run.err;
  // B has an X1 but no X2, and the program must not fall back to X1 to make the rest.
  EXPECT_FALSE(pack_.Exists("decompile/PNG/FLAT/B.X3.PNG"));
  EXPECT_FALSE(pack_.Exists("decompile/PNG/SPRITE/D.X2.PNG"));
}

TEST_F(Pngshrink, ALevelThatCannotBeWrittenIsToldAndTheRestGoOn) {
  pack_.Write("bin/W.TXT", "TYPE: SPRITE\r\n");
  pack_.Write("decompile/PNG/SPRITE/W.X1.PNG", Png(Noise(16, 16, PixelFormat::kRgba, 4)));
  pack_.MakeFolder("decompile/PNG/SPRITE/W.X4.PNG");
  RunResult run = pack_.Run("pngshrink");
  EXPECT_EQ(run.status, 1);
  Lines levels = Exported("SPRITE\\W", 2);
  // Index 2 is level 4, as the list starts at X2; the error line takes the place of the "Exported"
  // line.
  levels[2] = "Error: Could not write 'decompile\\PNG\\SPRITE\\W.X4.PNG': is a directory.";
  EXPECT_EQ(run.OutLines(),
            Concat({{kBanner, "Checking: W.TXT", "Downscaling: decompile\\PNG\\SPRITE\\W.X1.PNG"},
                    levels,
                    {"Error: 1 problem, see above."}}));
  std::optional<PixelBuffer> x5 = Picture("decompile/PNG/SPRITE/W.X5.PNG");
  ASSERT_TRUE(x5);
  // X5 of a 16 x 16 source is 16 / 16 = 1 wide, and it is made although X4 could not be written.
  EXPECT_EQ(x5->Width(), 1);
}

TEST(PngshrinkBin, AMissingBinEndsTheRunAndAnEmptyOneSucceeds) {
  PackFolder noBin({"pngshrink"});
  RunResult missing = noBin.Run("pngshrink");
  EXPECT_EQ(missing.status, 1);
  // A missing bin ends the run with neither a "Checking" line nor the closing count of problems.
  EXPECT_EQ(missing.OutLines(), (Lines{kBanner, "Error: Missing 'bin' directory."}));

  PackFolder emptyBin({"pngshrink"});
  emptyBin.MakeFolder("bin");
  RunResult empty = emptyBin.Run("pngshrink");
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.OutLines(), (Lines{kBanner, kDone}));
}

}  // namespace
