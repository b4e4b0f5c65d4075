// A fixture for a window program's whole run on a headless window: in a temporary current
// folder, with no display, recording the window it asked for, the caption it had then and
// what the program printed.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/window.h"
#include "support/temp_dir.h"

namespace testing_support {

using WindowProgram = std::function<int(const std::vector<std::string>& args,
                                        const platform::WindowOpener& openWindow)>;

class HeadlessProgram : public testing::Test {
 protected:
  void SetUp() override;

  // The program over the input scripted on screen_; its exit status.
  int Run(const WindowProgram& program, const std::vector<std::string>& args);

  TempDir dir_{true};
  std::shared_ptr<platform::HeadlessScreen> screen_ = std::make_shared<platform::HeadlessScreen>();
  std::vector<int> opened_;  // width, height, refresh rate; empty when no window was asked for
  std::string title_;        // the application title when the window was asked for
  std::string out_;          // standard output of the run
};

}  // namespace testing_support
