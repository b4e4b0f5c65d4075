/*
 * Runs a window program in-process by handing it an opener that records the request and returns a
 * headless window on the scripted screen.
 */
#include "support/headless_program.h"

#include <cstdlib>

#include "platform/program.h"

namespace testing_support {

void HeadlessProgram::SetUp() {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
}

int HeadlessProgram::Run(const WindowProgram& program, const std::vector<std::string>& args) {
  opened_.clear();
  testing::internal::CaptureStdout();
  int status = program(args, [this](int width, int height, int rate) {
    opened_ = {width, height, rate};
    // Read inside the opener, so it is the title at that moment.
    title_ = platform::AppTitle();
    return platform::Window::OpenHeadless(width, height, rate, screen_);
  });
  out_ = testing::internal::GetCapturedStdout();
  return status;
}

}  // namespace testing_support
