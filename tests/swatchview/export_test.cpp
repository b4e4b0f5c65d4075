// The names taken from the argument, and the frames driven one at a time: what they redraw,
// and the export on the space bar, once written, and tried again after a failure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/font.h"
#include "platform/keys.h"
#include "platform/png_io.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "support/canvas_difference.h"
#include "support/pack_folder.h"
#include "support/swatch_window.h"
#include "support/temp_dir.h"
#include "swatchview/palette_names.h"
#include "swatchview/palette_view.h"
#include "swatchview/status_strip.h"

namespace {

using platform::HeadlessScreen;
using platform::InputEvent;
using platform::kKeySpace;

TEST(PaletteNames, FileNameAndExportNameFromTheArgument) {
  struct {
    const char* argument;
    const char* fileName;
    const char* exportName;
  } cases[] = {
      {"decompile\\PALETTE\\PLAYPAL.1.D2P", "PLAYPAL.1.D2P",
       "DECOMPILE\\PNG\\PALETTE\\PLAYPAL.1.PNG"},
      {"mypal.d2p", "MYPAL.D2P", "DECOMPILE\\PNG\\PALETTE\\MYPAL.PNG"},
      {"PLAYPAL", "PLAYPAL", "DECOMPILE\\PNG\\PALETTE\\PLA.PNG"},
      {"a.pa", "A.PA", "DECOMPILE\\PNG\\PALETTE\\.PNG"},
      {"abc", "ABC", "DECOMPILE\\PNG\\PALETTE\\.PNG"},
      {"pal/x.d2p", "X.D2P", "DECOMPILE\\PNG\\PALETTE\\X.PNG"},
      {"a\\b/c\\dé.d2p", "DÉ.D2P", "DECOMPILE\\PNG\\PALETTE\\DÉ.PNG"},
      {"pal\\", "", "DECOMPILE\\PNG\\PALETTE\\.PNG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument);
    std::string fileName = swatchview::PaletteFileNameOf(c.argument);
    EXPECT_EQ(fileName, c.fileName);
    EXPECT_EQ(swatchview::ExportNameOf(fileName), c.exportName);
  }
}

const char kExport[] = "decompile/png/PALETTE/TEST.PNG";

class Frames : public testing::Test {
 protected:
  void SetUp() override {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    dir_.Write("test.d2p", palette_);
    dir_.MakeFolder("decompile/png");
    view_.PalettePath = "test.d2p";
    view_.PaletteBank = palette_;
    view_.PaletteFileName = "TEST.D2P";
  }

  // Frames until the script has run out, and one more; how many of them wrote the export
  // (each write is taken away again, so a second one shows). `between` runs after every frame.
  int FramesAndExports(const std::function<void()>& between = [] {}) {
    int exports = 0;
    do {
      swatchview::Frame(view_, *window_, timer_);
      if (dir_.Exists(kExport)) ++exports, std::filesystem::remove(dir_ / kExport);
      between();
    } while (!screen_->steps.empty() || !window_->CloseRequested());
    return exports;
  }

  // Frames until the scripted steps are all taken in: the last one took in the last step.
  void FramesThroughTheScript() {
    while (!screen_->steps.empty()) swatchview::Frame(view_, *window_, timer_);
  }

  std::string LastHint() { return HintOf(screen_->presented.back()); }

  static std::string HintOf(const platform::Canvas& shown) {
    platform::Canvas strip(640, 28, platform::OpaqueWord(0, 0, 0));
    for (int y = 0; y < 28; ++y) {
      for (int x = 0; x < 640; ++x) strip.Plot(x, y, shown.Pixel(x, 640 + y));
    }
    for (std::string hint :
         {"Press Spacebar to export to PNG", "Exported to: DECOMPILE\\PNG\\PALETTE\\TEST.PNG",
          "Export failed: DECOMPILE\\PNG\\PALETTE\\TEST.PNG: no such file or directory"}) {
      platform::Canvas expected(640, 28, platform::OpaqueWord(0, 0, 0));
      platform::DrawText(expected, 0, 0, "Index: 0 Hex Index: 00 RGB: 0, 255, 0",
                         platform::OpaqueWord(255, 255, 255));
      platform::DrawText(expected, 2, 14, hint, platform::OpaqueWord(255, 255, 255));
      if (testing_support::FirstDifference(expected, strip).empty()) return hint;
    }
    return "none of the hints";
  }

  std::vector<uint8_t> palette_ = testing_support::TestPalette();
  testing_support::TempDir dir_{true};
  std::shared_ptr<HeadlessScreen> screen_ = std::make_shared<HeadlessScreen>();
  std::unique_ptr<platform::Window> window_ = platform::Window::OpenHeadless(640, 668, 60, screen_);
  platform::Timer timer_{30};
  swatchview::PaletteView view_;
};

TEST_F(Frames, RedrawOnlyTheStatusStrip) {
  window_->SetColour(200, 0, 0);
  window_->Rect(0, 0, 640, 668);
  swatchview::Frame(view_, *window_, timer_);
  platform::Canvas expected(640, 668, platform::OpaqueWord(200, 0, 0));
  expected.FillRect(0, 640, 640, 28, platform::OpaqueWord(0, 0, 0));
  platform::DrawText(expected, 0, 640, "Index: 0 Hex Index: 00 RGB: 0, 255, 0",
                     platform::OpaqueWord(255, 255, 255));
  platform::DrawText(expected, 2, 654, "Press Spacebar to export to PNG",
                     platform::OpaqueWord(255, 255, 255));
  ASSERT_EQ(screen_->presented.size(), 1u);
  EXPECT_EQ(testing_support::FirstDifference(expected, screen_->presented[0]), "");
}

TEST_F(Frames, TheSpaceBarExportsOnceHeldOrPressedAgain) {
  dir_.MakeFolder("decompile/png/PALETTE");
  screen_->Press(kKeySpace).Then({}).Then({}).Then({}).Then({});
  screen_->Then({InputEvent::KeyRelease(kKeySpace)}).Then({}).Press(kKeySpace).Then({});
  EXPECT_EQ(FramesAndExports(), 1);
  EXPECT_EQ(view_.Exported, 1);
  EXPECT_EQ(LastHint(), "Exported to: DECOMPILE\\PNG\\PALETTE\\TEST.PNG");
}

TEST_F(Frames, TheExportIsThePalettePictureReadAgainFromTheFile) {
  dir_.MakeFolder("decompile/png/PALETTE");
  std::vector<uint8_t> changed(800, 0);
  changed[3 * 17] = 171, changed[3 * 17 + 1] = 172, changed[3 * 17 + 2] = 173;
  dir_.Write("test.d2p", changed);  // the read-out keeps the bytes read at start-up
  screen_->Press(kKeySpace);
  FramesThroughTheScript();
  // The frame that exports still shows the prompt: the hint changes from the next frame on.
  EXPECT_EQ(LastHint(), "Press Spacebar to export to PNG");
  swatchview::Frame(view_, *window_, timer_);
  EXPECT_EQ(LastHint(), "Exported to: DECOMPILE\\PNG\\PALETTE\\TEST.PNG");
  std::optional<platform::PixelBuffer> picture = platform::DecodePng((dir_ / kExport).string());
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->Width(), 16);
  ASSERT_EQ(picture->Height(), 16);
  EXPECT_EQ(picture->Pixel(1, 1), platform::OpaqueWord(171, 172, 173));
  EXPECT_EQ(picture->Pixel(15, 15), platform::OpaqueWord(0, 0, 0));
}

TEST_F(Frames, AFailedExportSaysSoAndANewPressTriesAgain) {
  // No PALETTE folder at first; it appears after the first try, while the space bar is held.
  screen_->Press(kKeySpace).Then({}).Then({}).Then({InputEvent::KeyRelease(kKeySpace)});
  bool made = false;
  EXPECT_EQ(FramesAndExports([&] {
              if (!made) made = true, dir_.MakeFolder("decompile/png/PALETTE");
            }),
            0);
  EXPECT_EQ(view_.Exported, 0);
  EXPECT_EQ(LastHint(),
            "Export failed: DECOMPILE\\PNG\\PALETTE\\TEST.PNG: no such file or directory");

  screen_->Press(kKeySpace).Then({});
  EXPECT_EQ(FramesAndExports(), 1);
  EXPECT_EQ(view_.Exported, 1);
  EXPECT_EQ(LastHint(), "Exported to: DECOMPILE\\PNG\\PALETTE\\TEST.PNG");
}

}  // namespace
