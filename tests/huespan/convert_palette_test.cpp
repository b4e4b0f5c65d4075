// The palette converter on a headless window: "convert.pal" as written, the grid and the
// read-out line for scripted mouse positions, and what it refuses.
#include "huespan/convert_palette.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "huespan/readout_strip.h"
#include "platform/font.h"
#include "platform/program.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "support/canvas_difference.h"
#include "support/headless_program.h"
#include "support/pack_folder.h"
#include "support/swatch_window.h"
#include "support/temp_dir.h"

namespace {

using platform::HeadlessScreen;
using platform::InputEvent;
using testing_support::ExpectedSwatchWindow;
using testing_support::FirstDifference;

// Byte k holds k mod 256.
std::vector<uint8_t> RampPalette() {
  std::vector<uint8_t> palette(768);
  // The cast wraps at 256, so entry 85, bytes 255 to 257, is 255, 0, 1.
  for (size_t k = 0; k < palette.size(); ++k) palette[k] = static_cast<uint8_t>(k);
  return palette;
}

// Record i: 3i, 3i + 1, 3i + 2 (mod 256), then 0.
std::vector<uint8_t> RampRecords() {
  std::vector<uint8_t> records;
  for (int i = 0; i < 256; ++i) {
    // The cast wraps as in RampPalette, so record 85 is 255, 0, 1, 0 and the two functions
    // describe the same colours.
    for (int k = 0; k < 3; ++k) records.push_back(static_cast<uint8_t>(3 * i + k));
    records.push_back(0);
  }
  return records;
}

// Runs the converter on a palette that the tests hold both in memory and on disk: palette_ gets
// its value before SetUp, which changes one entry and then writes the file. An edit to palette_
// after SetUp would not reach "sub/Test.pal".
class PaletteConverter : public testing_support::HeadlessProgram {
 protected:
  void SetUp() override {
    HeadlessProgram::SetUp();
    // Entry 33 gets a colour outside the pattern that the other expected read-outs fit, which is
    // i, 255 - i, 7i mod 256. A read-out worked out from the index instead of the palette bytes
    // would therefore fail.
    palette_[3 * 33] = 255, palette_[3 * 33 + 1] = 0, palette_[3 * 33 + 2] = 8;
    dir_.Write("sub/Test.pal", palette_);
  }

  int Run(const std::vector<std::string>& args) {
    return HeadlessProgram::Run(huespan::ConvertPalette, args);
  }

  std::vector<uint8_t> palette_ = testing_support::TestPalette();
};

// Each case must give the same 1024 bytes, whatever follows the first 768 palette bytes and
// whatever stood in the output before. The second file argument names a file that is never
// created, and the run must still end with 0.
TEST_F(PaletteConverter, WritesConvertPalAsFourBytesAnEntry) {
  std::vector<uint8_t> longer = RampPalette();
  // Bytes 768 to 1499 become 0xEE, a value that would show in the records if the converter read
  // past entry 255.
  longer.resize(1500, 0xEE);
  struct {
    const char* name;
    std::vector<uint8_t> palette;
    // Bytes of an output file that is there before the run; nullopt starts without one. The 3000
    // byte case would keep a tail of 0x55 if the old file were overwritten without being cut to
    // 1024 bytes.
    std::optional<std::vector<uint8_t>> existing;
  } cases[] = {
      {"768 bytes", RampPalette(), std::nullopt},
      {"longer", longer, std::nullopt},
      {"replacing a longer convert.pal", RampPalette(), std::vector<uint8_t>(3000, 0x55)},
      {"replacing a shorter convert.pal", RampPalette(), std::vector<uint8_t>(10, 0x55)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    screen_ = std::make_shared<HeadlessScreen>();
    testing_support::TempDir here(true);  // a folder of its own: a run's listings are kept
    here.Write("pals/ramp.d2p", c.palette);
    // The old file is spelled in capitals and read back under that spelling. On a case-sensitive
    // file system the check passes only if the converter writes to the existing name instead of
    // adding a lower-case one.
    if (c.existing) here.Write("CONVERT.PAL", *c.existing);
    EXPECT_EQ(Run({"huespan", "pals/ramp.d2p", "ignored.d2p"}), 0);
    EXPECT_EQ(here.Read(c.existing ? "CONVERT.PAL" : "convert.pal"), RampRecords());
    // The output belongs in the working folder, not beside the palette that was read.
    EXPECT_FALSE(here.Exists("pals/convert.pal"));
    ASSERT_FALSE(screen_->presented.empty());
    // No mouse event is scripted here, yet the strip already names entry 0, whose ramp bytes are
    // 0, 1, 2.
    EXPECT_EQ(FirstDifference(
                  ExpectedSwatchWindow(RampPalette(), 652, {{0, 640, "Index: 0 RGB: 0, 1, 2"}}),
                  screen_->presented.back()),
              "");
  }
  EXPECT_EQ(out_, "");
  EXPECT_EQ(opened_, (std::vector<int>{640, 652, 60}));
  EXPECT_EQ(title_, "pals/ramp.d2p");
}

// A mouse position and the line it must give; nullopt means that the strip stays blank.
struct MouseCase {
  int x, y;
  std::optional<std::string> readOut;
};

// The table fits entry = y / 40 * 16 + x / 40 with division towards zero, shown only from 0 to
// 255. So (45, 85) gives 2 * 16 + 1 = 33, and (-39, 0) still gives 0. (700, 0) runs on into the
// next row as 17, while (680, 600) gives 240 + 17 = 257 and no line.
TEST_F(PaletteConverter, ReadsOutTheEntryUnderTheMouse) {
  const MouseCase cases[] = {
      {0, 0, "Index: 0 RGB: 0, 255, 0"},
      {40, 39, "Index: 1 RGB: 1, 254, 7"},
      {39, 40, "Index: 16 RGB: 16, 239, 112"},
      {45, 85, "Index: 33 RGB: 255, 0, 8"},
      {639, 639, "Index: 255 RGB: 255, 0, 249"},
      {0, 640, std::nullopt},
      {639, 651, std::nullopt},
      // Outside the window while a button is held: the entry is computed without a bound.
      {-39, 0, "Index: 0 RGB: 0, 255, 0"},
      {700, 0, "Index: 17 RGB: 17, 238, 119"},
      {680, 600, std::nullopt},
      {0, -40, std::nullopt},
      {2000000000, 600, std::nullopt},
  };
  for (const MouseCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    // A new screen for each case, so that neither the scripted moves nor the pictures of the
    // previous one remain.
    screen_ = std::make_shared<HeadlessScreen>();
    screen_->Then({InputEvent::MouseMove(c.x, c.y)});
    ASSERT_EQ(Run({"huespan", "sub/Test.pal"}), 0);
    std::vector<testing_support::TextAt> lines;
    if (c.readOut) lines.push_back({0, 640, *c.readOut});
    ASSERT_FALSE(screen_->presented.empty());
    EXPECT_EQ(
        FirstDifference(ExpectedSwatchWindow(palette_, 652, lines), screen_->presented.back()), "");
  }
}

// The grid is drawn once before the frames: they blank and write only the strip below it.
TEST_F(PaletteConverter, FramesRedrawOnlyTheStatusStrip) {
  auto window = platform::Window::OpenHeadless(640, 652, 60, screen_);
  // Red takes the place of the swatches, because RunFrames is called directly and nothing draws
  // the grid here. A frame that touched the upper 640 rows would replace some red and show up in
  // the comparison.
  window->SetColour(200, 0, 0);
  window->Rect(0, 0, 640, 652);
  platform::Timer timer(30);
  screen_->Then({InputEvent::MouseMove(40, 0)});
  EXPECT_EQ(huespan::RunFrames(palette_, *window, timer), 0);
  platform::Canvas expected(640, 652, platform::OpaqueWord(200, 0, 0));
  // The strip is rows 640 to 651: black first, then the white text over it.
  expected.FillRect(0, 640, 640, 12, platform::OpaqueWord(0, 0, 0));
  platform::DrawText(expected, 0, 640, "Index: 1 RGB: 1, 254, 7",
                     platform::OpaqueWord(255, 255, 255));
  ASSERT_FALSE(screen_->presented.empty());
  EXPECT_EQ(FirstDifference(expected, screen_->presented.back()), "");
}

TEST_F(PaletteConverter, RefusesWhatItCannotUseAndLeavesConvertPalAlone) {
  dir_.Write("short.pal", std::vector<uint8_t>(700, 1));
  dir_.Write("767.pal", std::vector<uint8_t>(767, 1));
  dir_.MakeFolder("folder.pal");
  // Three bytes that no successful run would leave, so a write made before the palette is checked
  // would be noticed.
  const std::vector<uint8_t> old{1, 2, 3};
  dir_.Write("convert.pal", old);
  struct {
    const char* name;
    std::vector<std::string> args;
    std::string boxLine;
  } cases[] = {
      {"no argument", {"huespan"}, "Missing command line! Nothing to open!"},
      {"missing", {"huespan", "none.pal"}, "Can't open 'none.pal'!"},
      {"a folder", {"huespan", "folder.pal"}, "Can't open 'folder.pal'!"},
      {"short", {"huespan", "short.pal"}, "Palette 'short.pal' holds 700 bytes; it needs 768."},
      {"one short", {"huespan", "767.pal"}, "Palette '767.pal' holds 767 bytes; it needs 768."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(c.args), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Palette Viewer: ERROR: " + c.boxLine + "\n");
    EXPECT_EQ(out_, "");
    // The refusal comes before the window is opened. googletest builds a new fixture for each
    // test, so no window of another test is recorded here.
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(dir_.Read("convert.pal"), old);
  }
}

TEST_F(PaletteConverter, AConvertPalThatCannotBeWrittenIsSaidBeforeAnythingIsShown) {
  // A folder under the output's name makes the write fail for any user, even root, whom file
  // permissions would not stop.
  dir_.MakeFolder("convert.pal");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run({"huespan", "sub/Test.pal"}), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Palette Viewer: ERROR: Can't write 'convert.pal': is a directory!\n");
  // The window has been opened by now but no picture was presented, which fixes the order: check
  // the palette, open the window, write the file, show the grid.
  EXPECT_EQ(opened_, (std::vector<int>{640, 652, 60}));
  EXPECT_EQ(screen_->presentCount, 0);
}

}  // namespace
