// The real program in a real window on a virtual display, driven with xdotool and read back
// from screenshots: the grid, the read-out under the mouse, the export on the space bar.
#include <gtest/gtest.h>

#include <thread>

#include "platform/png_io.h"
#include "support/pack_folder.h"
#include "support/swatch_window.h"
#include "support/virtual_display.h"

namespace {

using testing_support::RunningProgram;
using testing_support::VirtualDisplay;
using namespace std::chrono_literals;

TEST(PaletteViewerWindow, ShowsTheGridReadsOutTheMouseAndExportsOnSpace) {
  testing_support::PackFolder pack({"swatchview"});
  std::vector<uint8_t> palette = testing_support::TestPalette();
  pack.Write("pal/Smoke.d2p", palette);
  pack.MakeFolder("decompile/png/PALETTE");
  VirtualDisplay display;
  ASSERT_NE(display.Name(), "") << "Xvfb did not start";

  RunningProgram program((pack / "swatchview").string(), {"pal/Smoke.d2p"}, display,
                         (pack / "log").string());
  ASSERT_EQ(program.AwaitLine(1), "Marrowick - https://marrowick.example.org") << program.Err();
  // The title is matched as a regular expression, so the dot is escaped, and the anchors keep a
  // longer title from matching.
  std::string window = display.FindWindow("^pal/Smoke\\.d2p$");
  ASSERT_NE(window, "") << program.Err();
  std::string geometry, caption;
  ASSERT_TRUE(display.Shell("xdotool getwindowgeometry " + window, &geometry));
  // The 640 wide grid has 16 cells of 40 pixels each way; the 28 rows below it hold the two text
  // lines at 640 and 654.
  EXPECT_NE(geometry.find("Geometry: 640x668"), std::string::npos) << geometry;
  ASSERT_TRUE(display.Shell("xdotool getwindowname " + window, &caption));
  EXPECT_EQ(caption, "pal/Smoke.d2p\n");

  // The grid with the read-out of entry 43 under the mouse, and the hint line.
  auto shows = [&](const std::string& hint) {
    return display.AwaitPicture(
        window,
        testing_support::ExpectedSwatchWindow(
            palette, 668, {{0, 640, "Index: 43 Hex Index: 2B RGB: 43, 212, 45"}, {2, 654, hint}}),
        (pack / "shot.png").string());
  };
  // Column 445 / 40 = 11 and row 85 / 40 = 2 give entry 2 * 16 + 11 = 43, which is 2B in hex.
  ASSERT_TRUE(display.Shell("xdotool mousemove --window " + window + " 445 85"));
  EXPECT_EQ(shows("Press Spacebar to export to PNG"), "");

  // Key events sent without a window go to whichever one has the focus, so the focus is set first.
  ASSERT_TRUE(
      display.Shell("xdotool windowfocus " + window + " keydown space sleep 0.2 keyup space"));
  std::string exported = (pack / "decompile/png/PALETTE/SMOKE.PNG").string();
  std::optional<platform::PixelBuffer> picture;
  // The export runs in another process, so the file is polled for, up to 100 times at 100 ms,
  // about ten seconds. A file that does not decode yet counts as not there.
  for (int attempt = 0; attempt < 100 && !picture; ++attempt) {
    std::this_thread::sleep_for(100ms);
    picture = platform::DecodePng(exported);
  }
  ASSERT_TRUE(picture) << program.Err();
  // The exported picture has one pixel per entry, 16 to a row, so entry 43 is at column 11, row 2.
  ASSERT_EQ(picture->Width(), 16);
  EXPECT_EQ(picture->Pixel(11, 2), testing_support::EntryWord(palette, 43));
  // The hint shows the path in capitals with backslashes, while the file itself was read through
  // forward slashes.
  EXPECT_EQ(shows("Exported to: DECOMPILE\\PNG\\PALETTE\\SMOKE.PNG"), "");

  ASSERT_TRUE(display.CloseWindow(window));
  EXPECT_EQ(program.WaitForExit(20s), 0) << program.Err();
}

}  // namespace
