// The refusal on a real display: a box, shown through SDL loaded at that moment.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/pack_folder.h"
#include "support/virtual_display.h"

namespace {

// On a display the refusal is a real box, shown through SDL loaded at that moment: the
// program waits for it and leaves no line on standard error.
TEST(PngFlipBox, TheRefusalIsABoxOnTheDisplay) {
  using testing_support::PackFolder;
  testing_support::VirtualDisplay display;
  ASSERT_NE(display.Name(), "") << "Xvfb did not start";
  PackFolder pack({"pngflip"});
  testing_support::RunningProgram program((pack / "pngflip").string(), {}, display,
                                          (pack / "log").string());
  // The box is a plain X window that xdotool's search does not list; the window tree does.
  std::string box;
  for (int attempt = 0; attempt < 200 && box.empty(); ++attempt) {
    std::string tree;
    if (display.Shell("xwininfo -root -tree", &tree)) {
      const size_t caption = tree.find("\"PNG Mirrorer: ERROR\"");
      const size_t start = tree.rfind("0x", caption);
      if (caption != std::string::npos && start != std::string::npos) {
        box = tree.substr(start, tree.find(' ', start) - start);
      }
    }
    if (box.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_NE(box, "") << program.Err();
  EXPECT_EQ(program.WaitForExit(std::chrono::milliseconds(300)), -1);  // still waiting on it
  ASSERT_TRUE(display.Shell("xdotool windowfocus " + box + " key Return"));
  EXPECT_EQ(program.WaitForExit(std::chrono::seconds(20)), 1);
  EXPECT_EQ(program.Err(), "");
}

}  // namespace
