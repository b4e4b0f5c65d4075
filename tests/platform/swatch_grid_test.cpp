// The palette windows' grid: the entry under the mouse at the edges of squares and of the
// grid, the squares where they lie, and a strip frame that touches nothing above the strip.
#include "platform/swatch_grid.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/canvas_difference.h"

namespace {

using platform::OpaqueWord;

// Squares are 40 pixels wide, 16 to a row, so the entry is x / 40 + y / 40 * 16: point (639, 639)
// gives 15 + 240 = 255. Only the final number is limited to 0 to 255, not the column, which is why
// x = 700 gives entry 17 and (680, 600), at 17 + 240 = 257, gives none.
TEST(SwatchEntryAt, CountsSquaresFromTheTopLeftAndGivesNothingOffTheEntries) {
  const struct {
    int x, y;
    std::optional<int> entry;
  } cases[] = {
      {0, 0, 0},
      {39, 39, 0},
      {40, 0, 1},
      {0, 40, 16},
      {639, 0, 15},
      {639, 639, 255},
      {0, 639, 240},
      {0, 640, std::nullopt},  // over the strip
      {300, 5000, std::nullopt},
      // Outside the window while a button is held: truncating toward zero, not flooring.
      {-39, 0, 0},
      {-40, 0, std::nullopt},
      {-39, -39, 0},
      {700, 0, 17},
      {0, -40, std::nullopt},
      {680, 600, std::nullopt},
      {2000000000, 600, std::nullopt},
      {-2000000000, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::SwatchEntryAt({c.x, c.y}), c.entry) << c.x << "," << c.y;
  }
}

// Has 256 entries of three bytes. Entry i comes out as 16i, 16i + 5 and 16i + 10, each modulo 256,
// so entry 1 is 16, 21, 26 and entry 255 is 240, 245, 250.
platform::ByteBuffer Ramp() {
  platform::ByteBuffer palette(768);
  for (size_t k = 0; k < palette.size(); ++k) palette[k] = static_cast<uint8_t>(k * 5 + k / 3);
  return palette;
}

uint32_t EntryWord(const platform::ByteBuffer& palette, int i) {
  return OpaqueWord(palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]);
}

TEST(SwatchGrid, EachEntryFillsItsOwnTouchingSquareAndTheRgbTextNamesItsBytes) {
  platform::ByteBuffer palette = Ramp();
  auto screen = std::make_shared<platform::HeadlessScreen>();
  auto window = platform::Window::OpenHeadless(640, 660, 1000, screen);
  platform::DrawSwatchGrid(palette, *window);
  const platform::Canvas& shown = window->Pixels();
  // Steps of 13 and 7 share no factor with 40, so the samples fall at varying places within the
  // squares. Row 650 is the one sampled below the grid, where black is expected.
  for (int y = 0; y < 660; y += 13) {
    for (int x = 0; x < 640; x += 7) {
      uint32_t want = y < 640 ? EntryWord(palette, x / 40 + y / 40 * 16) : OpaqueWord(0, 0, 0);
      ASSERT_EQ(shown.Pixel(x, y), want) << x << "," << y;
    }
  }
  EXPECT_EQ(shown.Pixel(639, 639), EntryWord(palette, 255));
  EXPECT_EQ(shown.Pixel(40, 40), EntryWord(palette, 17));
  EXPECT_EQ(shown.Pixel(39, 40), EntryWord(palette, 16));
  EXPECT_EQ(platform::SwatchRgbText(palette, 0), "0, 5, 10");
  EXPECT_EQ(platform::SwatchRgbText(palette, 255), "240, 245, 250");  // bytes 765 to 767
}

TEST(ShowStripFrame, BlanksOnlyTheStripHandsItsTopInWhiteAndPresents) {
  auto screen = std::make_shared<platform::HeadlessScreen>();
  auto window = platform::Window::OpenHeadless(640, 668, 1000, screen);
  window->SetColour(200, 0, 0);
  window->Rect(0, 0, 640, 668);
  // A colour other than white, so the white seen in the callback must have been set by
  // ShowStripFrame.
  window->SetColour(1, 2, 3);
  platform::Timer timer(1000);
  int top = -1;
  uint32_t colour = 0;
  platform::ShowStripFrame(*window, timer, 28, [&](int stripTop) {
    top = stripTop;
    colour = window->Colour();
    // This dot must survive into the presented frame, which shows that the callback runs after the
    // strip is blanked and before presenting.
    window->Plot(5, stripTop + 1);
  });
  EXPECT_EQ(top, 640);
  EXPECT_EQ(colour, OpaqueWord(255, 255, 255));
  ASSERT_EQ(screen->presented.size(), 1u);
  platform::Canvas expected(640, 668, OpaqueWord(200, 0, 0));
  expected.FillRect(0, 640, 640, 28, OpaqueWord(0, 0, 0));
  expected.Plot(5, 641, OpaqueWord(255, 255, 255));
  EXPECT_EQ(testing_support::FirstDifference(expected, screen->presented[0]), "");
}

}  // namespace
