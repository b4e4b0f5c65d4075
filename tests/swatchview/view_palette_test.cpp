// The palette viewer on a headless window: the grid, and the read-out line for scripted mouse
// positions, read back from the presented canvas.
#include "swatchview/view_palette.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/program.h"
#include "platform/window.h"
#include "support/canvas_difference.h"
#include "support/headless_program.h"
#include "support/pack_folder.h"
#include "support/swatch_window.h"
#include "support/temp_dir.h"

namespace {

using platform::HeadlessScreen;
using platform::InputEvent;
using testing_support::EntryWord;
using testing_support::ExpectedSwatchWindow;
using testing_support::FirstDifference;

const char kPrompt[] = "Press Spacebar to export to PNG";

class PaletteViewer : public testing_support::HeadlessProgram {
 protected:
  // The base set-up runs first; the palette then goes into its folder, where the tests name it by
  // the relative path pal/Test.d2p.
  void SetUp() override {
    HeadlessProgram::SetUp();
    dir_.Write("pal/Test.d2p", palette_);
  }

  int Run(const std::vector<std::string>& args) {
    return HeadlessProgram::Run(swatchview::ViewPalette, args);
  }

  // The expected read-outs follow one pattern: entry i is red i, green 255 - i, blue 7 * i modulo
  // 256. Entry 43 gives 43, 212 and 301 - 256 = 45.
  std::vector<uint8_t> palette_ = testing_support::TestPalette();
};

TEST_F(PaletteViewer, OpensItsWindowCaptionedWithTheArgumentAndDrawsTheGrid) {
  // Only the first argument after the program name is opened; the extra one names a file that does
  // not exist and must not cause an error.
  EXPECT_EQ(Run({"swatchview", "pal/Test.d2p", "ignored.d2p"}), 0);
  EXPECT_EQ(out_, "Marrowick - https://marrowick.example.org\n");
  EXPECT_EQ(opened_, (std::vector<int>{640, 668, 60}));
  EXPECT_EQ(title_, "pal/Test.d2p");
  ASSERT_FALSE(screen_->presented.empty());
  const platform::Canvas& shown = screen_->presented.back();
  struct {
    // First and last pixels of cells at the ends of rows. Together they pin the cell size of 40
    // and the order: entry 15 ends the top row and 16 starts the next one.
    int entry, x, y;
  } corners[] = {{0, 0, 0},   {0, 39, 39},  {15, 600, 0},    {15, 639, 39},
                 {16, 0, 40}, {16, 39, 79}, {255, 600, 600}, {255, 639, 639}};
  for (const auto& c : corners) {
    EXPECT_EQ(shown.Pixel(c.x, c.y), EntryWord(palette_, c.entry)) << c.x << "," << c.y;
  }
  // No mouse move is scripted here, and the read-out is then the one for position 0, 0.
  EXPECT_EQ(FirstDifference(ExpectedSwatchWindow(palette_, 668,
                                                 {{0, 640, "Index: 0 Hex Index: 00 RGB: 0, 255, 0"},
                                                  {2, 654, kPrompt}}),
                            shown),
            "");
}

// An empty readOut means that the line at 640 must stay blank, while the prompt is still drawn.
struct MouseCase {
  int x, y;
  std::optional<std::string> readOut;
};

TEST_F(PaletteViewer, ReadsOutTheEntryUnderTheMouse) {
  // The expected entry is x / 40 + 16 * (y / 40) with division that truncates towards zero. So -39
  // still counts as column 0, and x = 700 gives column 17, which runs on into entry 17 of the next
  // row. Nothing is shown when the result is outside 0 to 255: y = -40 gives -16, and 680, 600
  // gives 17 + 240 = 257.
  const MouseCase cases[] = {
      {0, 0, "Index: 0 Hex Index: 00 RGB: 0, 255, 0"},
      {39, 39, "Index: 0 Hex Index: 00 RGB: 0, 255, 0"},
      {40, 0, "Index: 1 Hex Index: 01 RGB: 1, 254, 7"},
      {0, 40, "Index: 16 Hex Index: 10 RGB: 16, 239, 112"},
      {400, 0, "Index: 10 Hex Index: 0A RGB: 10, 245, 70"},
      {400, 40, "Index: 26 Hex Index: 1A RGB: 26, 229, 182"},
      {639, 639, "Index: 255 Hex Index: FF RGB: 255, 0, 249"},
      {0, 640, std::nullopt},
      {639, 667, std::nullopt},
      {100, 5000, std::nullopt},
      // Outside the window while a button is held: the entry is computed without a bound.
      {-39, 10, "Index: 0 Hex Index: 00 RGB: 0, 255, 0"},
      {700, 0, "Index: 17 Hex Index: 11 RGB: 17, 238, 119"},
      {0, -40, std::nullopt},
      {680, 600, std::nullopt},
      {-2000000000, 0, std::nullopt},
  };
  for (const MouseCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    // Each case gets a new screen, so neither the scripted input nor the pictures of the case
    // before can leak into it.
    screen_ = std::make_shared<HeadlessScreen>();
    screen_->Then({InputEvent::MouseMove(c.x, c.y)});
    ASSERT_EQ(Run({"swatchview", "pal/Test.d2p"}), 0);
    std::vector<testing_support::TextAt> lines{{2, 654, kPrompt}};
    if (c.readOut) lines.push_back({0, 640, *c.readOut});
    // Calling back() on an empty vector is undefined, so a run that presented nothing has to stop
    // the test here.
    ASSERT_FALSE(screen_->presented.empty());
    EXPECT_EQ(
        FirstDifference(ExpectedSwatchWindow(palette_, 668, lines), screen_->presented.back()), "");
  }
}

TEST_F(PaletteViewer, BytesAfterTheFirst768AreNeitherShownNorRead) {
  std::vector<uint8_t> longer = palette_;
  // 1232 filler bytes follow the 768 real ones. The last entry must still come from bytes 765 to
  // 767, not from the end of the file.
  longer.resize(2000, 0xEE);
  dir_.Write("long.d2p", longer);
  screen_->Then({InputEvent::MouseMove(639, 639)});
  EXPECT_EQ(Run({"swatchview", "long.d2p"}), 0);
  ASSERT_FALSE(screen_->presented.empty());
  EXPECT_EQ(
      FirstDifference(ExpectedSwatchWindow(palette_, 668,
                                           {{0, 640, "Index: 255 Hex Index: FF RGB: 255, 0, 249"},
                                            {2, 654, kPrompt}}),
                      screen_->presented.back()),
      "");
}

// boxLine is the message without the "Palette Viewer: ERROR: " prefix, which the test puts in
// front of it.
struct RefusalCase {
  const char* name;
  std::vector<std::string> args;
  std::string boxLine;
};

TEST_F(PaletteViewer, RefusesWhatItCannotShowInABoxWithoutAWindow) {
  dir_.Write("short.d2p", std::vector<uint8_t>(700, 1));
  // One byte below the limit, to catch a comparison that is off by one.
  dir_.Write("767.d2p", std::vector<uint8_t>(767, 1));
  dir_.Write("empty.d2p", std::vector<uint8_t>{});
  // A folder exists but cannot be read as a palette, and it gets the same message as a missing
  // file.
  dir_.MakeFolder("folder.d2p");
  const RefusalCase cases[] = {
      {"no argument", {"swatchview"}, "Missing command line! Nothing to open!"},
      {"missing", {"swatchview", "none.d2p"}, "Can't open 'none.d2p'!"},
      {"a folder", {"swatchview", "folder.d2p"}, "Can't open 'folder.d2p'!"},
      {"short", {"swatchview", "short.d2p"}, "Palette 'short.d2p' holds 700 bytes; it needs 768."},
      {"one short", {"swatchview", "767.d2p"}, "Palette '767.d2p' holds 767 bytes; it needs 768."},
      {"empty", {"swatchview", "empty.d2p"}, "Palette 'empty.d2p' holds 0 bytes; it needs 768."},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    // GetCapturedStderr ends the capture as well as returning its text, so every pass has to start
    // a new one.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(c.args), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Palette Viewer: ERROR: " + c.boxLine + "\n");
    EXPECT_EQ(out_, "Marrowick - https://marrowick.example.org\n");
    // The refusal must come before any window is opened, so nothing may have been recorded as
    // opened.
    EXPECT_TRUE(opened_.empty());
  }
}

}  // namespace
