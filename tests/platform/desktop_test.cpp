// Whether there is a desktop decides between a real message box, which blocks until clicked,
// and a line on standard error: the tests must be able to say "no desktop" on every system.
#include "platform/desktop.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/message_box.h"
#include "platform/program.h"

namespace platform {
namespace {

// Restores one environment variable when the test ends.
class SavedVariable {
 public:
  explicit SavedVariable(const char* name) : name_(name) {
    const char* value = std::getenv(name);
    if (value) value_ = value, had_ = true;
  }
  ~SavedVariable() {
    if (had_) {
      setenv(name_, value_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::string value_;
  bool had_ = false;
};

#ifdef _WIN32
TEST(Desktop, OnWindowsTheWindowStationDecidesAndTheTestsSwitchItOff) {
  SavedVariable headless("MARROWICK_HEADLESS"), display("DISPLAY");
  // wine keeps DISPLAY from the program; a visible window station is a desktop all the same.
  unsetenv("DISPLAY");
  unsetenv("MARROWICK_HEADLESS");
  EXPECT_TRUE(HasDisplay());
  setenv("DISPLAY", ":0", 1);
  setenv("MARROWICK_HEADLESS", "1", 1);
  EXPECT_FALSE(HasDisplay());
  EXPECT_EQ(NoDisplayReason(),
            "no display (the window station is not visible, or MARROWICK_HEADLESS is set)");
}
#else
TEST(Desktop, OnLinuxDisplayOrWaylandDisplayDecides) {
  SavedVariable x11("DISPLAY"), wayland("WAYLAND_DISPLAY");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  EXPECT_FALSE(HasDisplay());
  setenv("WAYLAND_DISPLAY", "wayland-0", 1);
  EXPECT_TRUE(HasDisplay());
  unsetenv("WAYLAND_DISPLAY");
  setenv("DISPLAY", ":0", 1);
  EXPECT_TRUE(HasDisplay());
  EXPECT_EQ(NoDisplayReason(), "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}
#endif

TEST(Desktop, WithoutADesktopTheWarningBoxIsALineAndDoesNotWait) {
  SavedVariable headless("MARROWICK_HEADLESS"), x11("DISPLAY"), wayland("WAYLAND_DISPLAY");
  setenv("MARROWICK_HEADLESS", "1", 1);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  ASSERT_FALSE(HasDisplay());
  SetAppTitle("Palette Viewer");
  testing::internal::CaptureStderr();
  ShowWarningBox("ERROR: Missing command line!");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Palette Viewer: ERROR: Missing command line!\n");
  SetAppTitle("Marrowick");
}

}  // namespace
}  // namespace platform
