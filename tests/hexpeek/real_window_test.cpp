// The real program in a real window: started on a virtual display, driven with xdotool, and
// read back from screenshots, which must show the file's bytes through the palette.
#include <gtest/gtest.h>

#include "screen_model.h"
#include "support/pack_folder.h"
#include "support/virtual_display.h"

namespace {

using hexpeek_test::ExpectedScreen;
using testing_support::RunningProgram;
using testing_support::VirtualDisplay;
using namespace std::chrono_literals;

class RealWindow : public testing::Test {
 protected:
  void SetUp() override {
    pack_.Write("DoomII.gba", rom_);
    pack_.Write("bin/playpalgba.D2P", testing_support::TestPalette());
    ASSERT_NE(display_.Name(), "") << "Xvfb did not start";
  }

  // The screen from `start` in rows of `width`, as a screenshot shows it: empty when it does.
  std::string ShownScreen(const std::string& window, int64_t start, int width) {
    return display_.AwaitPicture(window, ExpectedScreen(rom_, start, width),
                                 (pack_ / "shot.png").string());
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
  ASSERT_EQ(program.AwaitLine(1), "done, OFFSET = 0") << program.Err();
  std::string window;
  ASSERT_TRUE(
      display_.Shell("timeout 20 xdotool search --sync --name '^Raw Rom Viewer$'", &window));
  window = window.substr(0, window.find('\n'));
  EXPECT_EQ(ShownScreen(window, 0, 256), "");

  ASSERT_TRUE(Press(window, "Right"));
  ASSERT_EQ(program.AwaitLine(2), "done, OFFSET = 1") << program.Err();
  EXPECT_EQ(ShownScreen(window, 1, 256), "");

  ASSERT_TRUE(Press(window, "bracketright"));
  ASSERT_EQ(program.AwaitLine(3), "done, OFFSET = 1") << program.Err();
  EXPECT_EQ(ShownScreen(window, 1, 260), "");

  ASSERT_TRUE(Press(window, "Escape"));
  EXPECT_EQ(program.WaitForExit(20s), 0) << program.Err();
  EXPECT_EQ(program.OutLines(),
            (std::vector<std::string>{"done, OFFSET = 0", "done, OFFSET = 1", "done, OFFSET = 1"}));
}

}  // namespace
