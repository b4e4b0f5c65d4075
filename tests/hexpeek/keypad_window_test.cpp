// The keypad with Num Lock off in the real window: its 4, 6, 8, 2, 7, 1 and 9 move the view as
// Left, Right, Up, Down, Home, End and Page Up do. Each key is pressed once the screen before it
// is on show, so that the viewer is waiting for it.
#include <gtest/gtest.h>

#include "screen_model.h"
#include "support/pack_folder.h"
#include "support/virtual_display.h"

namespace {

using testing_support::RunningProgram;
using testing_support::VirtualDisplay;

TEST(RealWindowKeypad, WithNumLockOffItsDigitsMoveAsTheArrowsDo) {
  const std::vector<uint8_t> rom = hexpeek_test::PatternRom(400000);
  testing_support::PackFolder pack({"hexpeek"});
  pack.Write("DoomII.gba", rom);
  pack.Write("bin/playpalgba.D2P", testing_support::TestPalette());
  VirtualDisplay display;
  ASSERT_NE(display.Name(), "") << "Xvfb did not start";
  RunningProgram program((pack / "hexpeek").string(), {}, display, (pack / "log").string());
  ASSERT_EQ(program.AwaitLine(1), "done, OFFSET = 0") << program.Err();
  std::string window = display.FindWindow("^Raw Rom Viewer$");
  ASSERT_NE(window, "");
  auto shown = [&](int64_t start) {
    return display.AwaitPicture(window, hexpeek_test::ExpectedScreen(rom, start, 256),
                                (pack / "shot.png").string());
  };
  ASSERT_EQ(shown(0), "");
  // Each key and the offset it gives from the one before, in rows of 256; a key the viewer does
  // not know would show the next screen instead. (Page Down is not one of its keys.)
  const std::pair<const char*, int64_t> keys[] = {
      {"KP_Right", 1},  {"KP_Left", 0}, {"KP_Down", 256}, {"KP_Up", 0},
      {"KP_End", 1024}, {"KP_Home", 0}, {"KP_Prior", 0},
  };
  size_t lines = 1;
  for (const auto& [key, offset] : keys) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(display.Shell(std::string("xdotool windowfocus ") + window + " keydown " + key +
                              " sleep 0.2 keyup " + key));
    ASSERT_EQ(program.AwaitLine(++lines), "done, OFFSET = " + std::to_string(offset));
    ASSERT_EQ(shown(offset), "");
  }
}

}  // namespace
