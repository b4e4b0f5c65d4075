// The current palette is process-wide and fixed by its first load, so each case that depends
// on its state runs in a fresh process (a death test re-executed in "threadsafe" style) and
// ends with status 0 only when every check inside held.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "gfx/gfx.h"
#include "support/pack_folder.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::TestPalette;

#define CHECK_OR_FAIL(cond) \
  if (!(cond)) std::_Exit(100 + __LINE__ % 100)

// Console lines go to standard output; inside a death test they are matched on standard error.
void StdoutToStderr() {
  // Flushed before the switch, so that text already buffered still goes to the old standard output
  // and cannot mix with what the death test matches.
  std::fflush(stdout);
  dup2(2, 1);
}

class CurrentPalette : public testing::Test {
 protected:
  // The style must be set before the first EXPECT_EXIT. The child runs the test body again from
  // its start, so the files written ahead of the statement are written there too.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// The second load names a file that does not exist and still returns 0, with entry 5 unchanged:
// once a palette is loaded, the path is not looked at.
TEST_F(CurrentPalette, FirstLoadFixesThePaletteForTheRun) {
  TempDir dir(true);
  std::vector<uint8_t> palette = TestPalette();
  dir.Write("bin/playpalgba.D2P", palette);
  EXPECT_EXIT(
      {
        CHECK_OR_FAIL(GFX::TavLoadPalette("bin\\playpalgba.D2P") == 0);
        CHECK_OR_FAIL(GFX::TavLoadPalette("bin\\does-not-exist.D2P") == 0);
        CHECK_OR_FAIL(GFX::TavGetRed(5) == 5 && GFX::TavGetGreen(5) == 250);
        CHECK_OR_FAIL(GFX::TavGetBlue(5) == 35);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(CurrentPalette, ColourReadersLoadTheDefaultPaletteFirst) {
  TempDir dir(true);
  std::vector<uint8_t> palette(768, 9);
  // Red of entry 0 is the only byte that is not 9. Had other.D2P taken over, red of entry 0 would
  // be 0 and blue of entry 255 would be 249.
  palette[0] = 42;
  dir.Write("decompile/PALETTE/PLAYPAL.1.D2P", palette);
  dir.Write("other.D2P", TestPalette());
  EXPECT_EXIT(
      {
        CHECK_OR_FAIL(GFX::TavGetRed(0) == 42);
        GFX::TavLoadPalette("other.D2P");
        CHECK_OR_FAIL(GFX::TavGetRed(0) == 42 && GFX::TavGetBlue(255) == 9);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(CurrentPalette, NoPaletteToLoadShowsTheWarningAndEndsWithStatus1) {
  TempDir dir(true);
  // The folder holds no palette at the default path, so the first colour read already fails.
  EXPECT_EXIT(GFX::TavGetBlue(0), testing::ExitedWithCode(1),
              "Palette doesn't exist! Please decompile first!");
  dir.MakeFolder("pal.D2P");  // a folder cannot be read as a palette
  EXPECT_EXIT(GFX::TavLoadPalette("pal.D2P"), testing::ExitedWithCode(1),
              "Palette doesn't exist! Please decompile first!");
}

TEST_F(CurrentPalette, EntryOutsideThePaletteEndsWithAClearError) {
  TempDir dir(true);
  dir.Write("short.D2P", std::vector<uint8_t>(15, 1));  // entries 0 to 4
  // Blue of entry 4 is byte 14, the last one, and entry 5 would begin at byte 15. The anchors in
  // the pattern demand that the error line is the only output.
  EXPECT_EXIT(
      {
        StdoutToStderr();
        GFX::TavLoadPalette("short.D2P");
        CHECK_OR_FAIL(GFX::TavGetBlue(4) == 1);
        GFX::TavGetRed(5);
      },
      testing::ExitedWithCode(1), "^Error: Palette 'short.D2P' has no entry 5\\.\n$");
}

TEST_F(CurrentPalette, TavGetColourDescribesEntriesOfTheHeaderlessPalette) {
  TempDir dir(true);
  std::vector<uint8_t> palette = TestPalette();
  dir.Write("full.D2P", palette);
  dir.Write("empty.D2P", std::vector<uint8_t>{});
  // The capacity in the text is the last valid index, 768 / 3 - 1 = 255. Unlike the single colour
  // readers, TavGetColour returns a bad index as text and lets the program go on.
  EXPECT_EXIT(
      {
        GFX::TavLoadPalette("full.D2P");
        CHECK_OR_FAIL(GFX::TavGetColour(5) == "Index 5: 5 : 250 : 35");
        CHECK_OR_FAIL(GFX::TavGetColour(255) == "Index 255: 255 : 0 : 249");
        CHECK_OR_FAIL(GFX::TavGetColour(256) == "Index '256' is out of bounds! (Capacity is: 255)");
        CHECK_OR_FAIL(GFX::TavGetColour(-1) == "Index '-1' is out of bounds! (Capacity is: 255)");
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  // An empty file gives 0 / 3 - 1 = -1, so even index 0 is out of bounds.
  EXPECT_EXIT(
      {
        GFX::TavLoadPalette("empty.D2P");
        CHECK_OR_FAIL(GFX::TavGetColour(0) == "Index '0' is out of bounds! (Capacity is: -1)");
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

TEST(PixelWord, PacksAndUnpacksChannels) {
  int red = GFX::RGBA_GetRGB(255, 0, 0, 255);
  EXPECT_EQ(red, -65536);  // FFFF0000
  // The word is negative, so a plain right shift by 24 would give -1; the reader has to mask the
  // result to get 255.
  EXPECT_EQ(GFX::RGBA_GetAlpha(red), 255);
  EXPECT_EQ(GFX::RGBA_GetRed(red), 255);
  EXPECT_EQ(GFX::RGBA_GetGreen(red), 0);
  EXPECT_EQ(GFX::RGBA_GetRGB(0, 0, 0, 0), 0);
  // Four different values show a swapped channel: the arguments run red, green, blue, alpha, while
  // the word holds alpha on top.
  int word = GFX::RGBA_GetRGB(1, 2, 3, 4);
  EXPECT_EQ(word, 0x04010203);
  EXPECT_EQ(GFX::RGBA_GetBlue(word), 3);
}

}  // namespace
