// A retry of the export after it failed sees the folders as they are now: a PALETTE folder made
// meanwhile in any letter case is found, though the program's first look cached the listing of
// decompile\png without it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/keys.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "support/pack_folder.h"
#include "support/temp_dir.h"
#include "swatchview/palette_view.h"
#include "swatchview/status_strip.h"

namespace {

using platform::InputEvent;
using platform::kKeySpace;

TEST(ExportRetry, FindsAFolderMadeAfterTheFailureInAnyLetterCase) {
  for (const char* folder :
       {"decompile/png/palette", "decompile/png/Palette", "decompile/png/PALETTE"}) {
    SCOPED_TRACE(folder);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    testing_support::TempDir dir(true);
    dir.Write("test.d2p", testing_support::TestPalette());
    dir.MakeFolder("decompile/png");
    auto screen = std::make_shared<platform::HeadlessScreen>();
    std::unique_ptr<platform::Window> window = platform::Window::OpenHeadless(640, 668, 60, screen);
    platform::Timer timer(30);
    swatchview::PaletteView view;
    view.PalettePath = "test.d2p";
    view.PaletteBank = testing_support::TestPalette();
    view.PaletteFileName = "TEST.D2P";

    screen->Press(kKeySpace).Then({InputEvent::KeyRelease(kKeySpace)});
    while (!screen->steps.empty()) swatchview::Frame(view, *window, timer);
    ASSERT_TRUE(view.ExportFailed);

    dir.MakeFolder(folder);  // the modder makes the folder and presses again
    screen->Press(kKeySpace).Then({});
    while (!screen->steps.empty()) swatchview::Frame(view, *window, timer);
    EXPECT_EQ(view.Exported, 1);
    EXPECT_FALSE(dir.Read(std::string(folder) + "/TEST.PNG").empty());
  }
}

}  // namespace
