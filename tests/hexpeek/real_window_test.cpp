// The real program in a real window: started on a virtual display, driven with xdotool, and
// read back from screenshots, which must show the file's bytes through the palette.
#include <gtest/gtest.h>

#include <thread>

#include "platform/png_io.h"
#include "screen_model.h"
#include "support/pack_folder.h"
#include "virtual_display.h"

namespace {

using hexpeek_test::ExpectedScreen;
using hexpeek_test::FirstDifference;
using hexpeek_test::RunningProgram;
using hexpeek_test::VirtualDisplay;
using namespace std::chrono_literals;

class RealWindow : public testing::Test {
 protected:
  void SetUp() override {
    pack_.Write("DoomII.gba", rom_);
    pack_.Write("bin/playpalgba.D2P", testing_support::TestPalette());
    ASSERT_NE(display_.Name(), "") << "Xvfb did not start";
  }

  // Polls until the console holds `count` lines; the last of them, or "" when it never does.
  std::string LineNumber(RunningProgram& program, size_t count) {
    for (auto end = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(50ms)) {
      std::vector<std::string> lines = program.OutLines();
      if (lines.size() >= count) return lines[count - 1];
    }
    return "";
  }

  // Takes screenshots of the window until one shows the screen from `start` in rows of `width`;
  // the last difference when none does.
  std::string ShownScreen(const std::string& window, int64_t start, int width) {
    platform::Canvas expected = ExpectedScreen(rom_, start, width);
    std::string shot = (pack_ / "shot.png").string(), difference = "no screenshot";
    for (int attempt = 0; attempt < 100 && !difference.empty(); ++attempt) {
      if (attempt > 0) std::this_thread::sleep_for(100ms);
      if (!display_.Shell("import -window " + window + " PNG24:" + shot)) continue;
      std::optional<platform::PixelBuffer> picture = platform::DecodePng(shot);
      if (!picture) continue;
      platform::Canvas shown(picture->Width(), picture->Height(), 0);
      for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) shown.Plot(x, y, picture->Pixel(x, y));
      }
      difference = FirstDifference(expected, shown);
    }
    return difference;
  }

  // A key held long enough for the program to see it down after its wait returns.
  bool Press(const std::string& window, const std::string& key) {
    return display_.Shell("xdotool windowfocus " + window + " keydown " + key +
                          " sleep 0.2 keyup " + key);
  }

  std::vector<uint8_t> rom_ = hexpeek_test::PatternRom(400000);
  testing_support::PackFolder pack_{{"hexpeek"}};
  VirtualDisplay display_;
};

TEST_F(RealWindow, ShowsTheFileMovesWithKeysAndEndsOnEscape) {
  RunningProgram program((pack_ / "hexpeek").string(), {}, display_, (pack_ / "log").string());
  ASSERT_EQ(LineNumber(program, 1), "done, OFFSET = 0") << program.Err();
  std::string window;
  ASSERT_TRUE(
      display_.Shell("timeout 20 xdotool search --sync --name '^Raw Rom Viewer$'", &window));
  window = window.substr(0, window.find('\n'));
  EXPECT_EQ(ShownScreen(window, 0, 256), "");

  ASSERT_TRUE(Press(window, "Right"));
  ASSERT_EQ(LineNumber(program, 2), "done, OFFSET = 1") << program.Err();
  EXPECT_EQ(ShownScreen(window, 1, 256), "");

  ASSERT_TRUE(Press(window, "bracketright"));
  ASSERT_EQ(LineNumber(program, 3), "done, OFFSET = 1") << program.Err();
  EXPECT_EQ(ShownScreen(window, 1, 260), "");

  ASSERT_TRUE(Press(window, "Escape"));
  EXPECT_EQ(program.WaitForExit(20s), 0) << program.Err();
  EXPECT_EQ(program.OutLines(),
            (std::vector<std::string>{"done, OFFSET = 0", "done, OFFSET = 1", "done, OFFSET = 1"}));
}

}  // namespace
