// The real program in a real window on a virtual display, started from another folder, driven
// with xdotool and read back from a screenshot; "convert.pal" lands beside the program.
#include <gtest/gtest.h>

#include "support/pack_folder.h"
#include "support/swatch_window.h"
#include "support/virtual_display.h"

namespace {

using testing_support::RunningProgram;
using testing_support::VirtualDisplay;
using namespace std::chrono_literals;

TEST(PaletteConverterWindow, WritesConvertPalShowsTheGridAndReadsOutTheMouse) {
  testing_support::PackFolder pack({"huespan"});
  std::vector<uint8_t> palette = testing_support::TestPalette();
  pack.Write("sub/Hue.pal", palette);
  VirtualDisplay display;
  ASSERT_NE(display.Name(), "") << "Xvfb did not start";

  RunningProgram program((pack / "huespan").string(), {"sub/Hue.pal"}, display,
                         (pack / "log").string());
  // The caption is the path exactly as it was given, so the pattern is anchored at both ends and
  // its dot is escaped.
  std::string window = display.FindWindow("^sub/Hue\\.pal$");
  ASSERT_NE(window, "") << program.Err();
  std::string geometry, caption;
  ASSERT_TRUE(display.Shell("xdotool getwindowgeometry " + window, &geometry));
  EXPECT_NE(geometry.find("Geometry: 640x652"), std::string::npos) << geometry;
  ASSERT_TRUE(display.Shell("xdotool getwindowname " + window, &caption));
  EXPECT_EQ(caption, "sub/Hue.pal\n");

  // Column 445 / 40 = 11 and row 85 / 40 = 2 give entry 2 * 16 + 11 = 43, the one in the expected
  // line below.
  ASSERT_TRUE(display.Shell("xdotool mousemove --window " + window + " 445 85"));
  EXPECT_EQ(display.AwaitPicture(window,
                                 testing_support::ExpectedSwatchWindow(
                                     palette, 652, {{0, 640, "Index: 43 RGB: 43, 212, 45"}}),
                                 (pack / "shot.png").string()),
            "");
  // The file can be checked without a wait of its own: it is written before the first picture is
  // presented, and a picture has just been matched.
  std::vector<uint8_t> records;
  for (int i = 0; i < 256; ++i) {
    records.insert(records.end(), {palette[3 * i], palette[3 * i + 1], palette[3 * i + 2], 0});
  }
  EXPECT_EQ(pack.Read("convert.pal"), records);
  EXPECT_FALSE(pack.Exists("sub/convert.pal"));

  ASSERT_TRUE(display.CloseWindow(window));
  // The program has to end before its output is read, since a running one could still add lines.
  // Closing the window counts as a normal end, with status 0.
  EXPECT_EQ(program.WaitForExit(20s), 0) << program.Err();
  EXPECT_EQ(program.OutLines(), std::vector<std::string>{});
}

}  // namespace
