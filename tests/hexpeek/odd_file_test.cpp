// A file to show that is not a regular file (a device that never ends, a FIFO nobody writes)
// is refused at once like one that cannot be read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "hexpeek/view_rom.h"
#include "platform/window.h"
#include "support/pack_folder.h"
#include "support/temp_dir.h"

namespace {

TEST(RomViewerOddFiles, ANonRegularFileIsSaidInABoxAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  testing_support::TempDir dir(true);
  dir.Write("pal.D2P", testing_support::TestPalette());
  ASSERT_EQ(mkfifo((dir / "fifo.gba").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir / "zero.gba");
  auto headless = [](int width, int height, int rate) {
    return platform::Window::OpenHeadless(width, height, rate,
                                          std::make_shared<platform::HeadlessScreen>());
  };
  for (const char* file : {"/dev/zero", "zero.gba", "fifo.gba"}) {
    SCOPED_TRACE(file);
    EXPECT_EXIT(
        {
          alarm(5);  // a read that waits ends the child by the alarm instead
          std::exit(hexpeek::ViewRom({"hexpeek", file, "pal.D2P"}, headless));
        },
        testing::ExitedWithCode(1), std::string("^Raw Rom Viewer: Can't open '") + file + "'!\n$");
  }
}

}  // namespace
