// Drawing in palette colours. The current palette is fixed by its first load, so every case
// runs in a fresh process (a death test re-executed in "threadsafe" style) that ends with
// status 0 only when all its checks held; a failed check names itself on standard error.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "gfx/gfx.h"
#include "platform/window.h"
#include "support/pack_folder.h"
#include "support/temp_dir.h"

namespace {

using platform::HeadlessScreen;
using platform::OpaqueWord;
using platform::Window;
using testing_support::TempDir;

// Prints the text of the failed condition, then ends with 1 at once, without running exit
// handlers.
#define REQUIRE(cond)                            \
  if (!(cond)) {                                 \
    std::fprintf(stderr, "failed: %s\n", #cond); \
    std::_Exit(1);                               \
  }

constexpr uint32_t kBlack = OpaqueWord(0, 0, 0);
constexpr uint32_t kWhite = OpaqueWord(255, 255, 255);

// Entry i of the test palette.
uint32_t Entry(int i) {
  // Entry 200 is 200, 55 and 1400 % 256 = 120.
  return OpaqueWord(i, 255 - i, (7 * i) % 256);
}

std::unique_ptr<Window> OpenWindow() {
  // 16 x 16 gives 256 words, the number the rectangle comparison copies.
  return Window::OpenHeadless(16, 16, 1000, std::make_shared<HeadlessScreen>());
}

class PaletteDrawing : public testing::Test {
 protected:
  // Each child repeats this setup, so it finds the default palette at the path the library falls
  // back to.
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    dir_.Write("decompile/PALETTE/PLAYPAL.1.D2P", testing_support::TestPalette());
  }
  TempDir dir_{true};
};

// Unlike lines and rectangles, a point doesn't put white back, so later window calls draw in its
// entry.
TEST_F(PaletteDrawing, APointLeavesTheDrawingColourAtItsEntry) {
  EXPECT_EXIT(
      {
        auto window = OpenWindow();
        REQUIRE(GFX::TavDrawPlot(3, 4, 5) == 0);
        REQUIRE(window->Pixels().Pixel(3, 4) == Entry(5));
        REQUIRE(window->Pixels().Pixel(4, 4) == kBlack);
        window->Line(0, 0, 1, 0);  // drawn without setting a colour
        REQUIRE(window->Pixels().Pixel(1, 0) == Entry(5));
        GFX::TavDrawPlot(-1, 20, 9);  // outside: nothing drawn, colour still set
        REQUIRE(window->Colour() == Entry(9));
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

// Both ends of a line are drawn, so 0 to 3 fills four pixels and equal ends give one. The
// rectangle's 3 and 2 are a width and a height: columns 1 to 3, rows 2 and 3.
TEST_F(PaletteDrawing, RectanglesAndLinesDrawTheirEntryAndLeaveWhite) {
  EXPECT_EXIT(
      {
        auto window = OpenWindow();
        REQUIRE(GFX::TavDrawLine(0, 0, 3, 0, 7) == 0);
        REQUIRE(window->Colour() == kWhite);
        for (int x = 0; x <= 3; ++x) REQUIRE(window->Pixels().Pixel(x, 0) == Entry(7));
        REQUIRE(window->Pixels().Pixel(4, 0) == kBlack);
        GFX::TavDrawLine(10, 10, 10, 10, 8);
        REQUIRE(window->Pixels().Pixel(10, 10) == Entry(8));
        REQUIRE(window->Pixels().Pixel(11, 10) == kBlack);

        REQUIRE(GFX::TavDrawRect(1, 2, 3, 2, 200, 0) == 0);
        REQUIRE(window->Colour() == kWhite);
        for (int y = 0; y < 16; ++y) {
          for (int x = 0; x < 16; ++x) {
            bool inside = x >= 1 && x < 4 && y >= 2 && y < 4;
            if (inside) REQUIRE(window->Pixels().Pixel(x, y) == Entry(200));
            // Rows 0 and 10 hold the lines drawn before, so outside the rectangle they aren't
            // compared with black.
            if (!inside && y > 0 && y != 10) REQUIRE(window->Pixels().Pixel(x, y) == kBlack);
          }
        }
        window->Plot(15, 15);
        REQUIRE(window->Pixels().Pixel(15, 15) == kWhite);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(PaletteDrawing, TheSixthArgumentOfARectangleChangesNothing) {
  EXPECT_EXIT(
      {
        auto a = OpenWindow();
        GFX::TavDrawRect(2, 2, 5, 3, 11, 0);
        std::vector<uint32_t> first(a->Pixels().Words(), a->Pixels().Words() + 256);
        a.reset();
        for (int sixth : {1, -1, 2147483647}) {
          // This window closes at the end of each round, so every drawing starts on a fresh one,
          // just as the first did.
          auto b = OpenWindow();
          GFX::TavDrawRect(2, 2, 5, 3, 11, sixth);
          REQUIRE(std::vector<uint32_t>(b->Pixels().Words(), b->Pixels().Words() + 256) == first);
          REQUIRE(b->Colour() == kWhite);
        }
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(PaletteDrawing, ALoadedPaletteWinsOverTheDefault) {
  std::vector<uint8_t> own(768, 0);
  // Entry 5 starts at byte 3 * 5 = 15; the default palette would give 5, 250, 35 instead of 1, 2,
  // 3.
  own[3 * 5] = 1, own[3 * 5 + 1] = 2, own[3 * 5 + 2] = 3;
  dir_.Write("bin/playpalgba.D2P", own);
  // The load has to come before the first drawing call, which would otherwise fix the default
  // palette for the process.
  EXPECT_EXIT(
      {
        auto window = OpenWindow();
        GFX::TavLoadPalette("bin\\playpalgba.D2P");
        GFX::TavDrawPlot(0, 0, 5);
        REQUIRE(window->Pixels().Pixel(0, 0) == OpaqueWord(1, 2, 3));
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(PaletteDrawing, WithoutAPaletteFileTheWarningEndsTheProgram) {
  std::filesystem::remove(dir_ / "decompile/PALETTE/PLAYPAL.1.D2P");
  // The child inherits the environment; without these two it finds no display to open, and the
  // warning has to come out on standard error, where the death test looks.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  EXPECT_EXIT(
      {
        auto window = OpenWindow();
        GFX::TavDrawLine(0, 0, 1, 1, 3);
      },
      testing::ExitedWithCode(1), "Palette doesn't exist! Please decompile first!");
}

}  // namespace
