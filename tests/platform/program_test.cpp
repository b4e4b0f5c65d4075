#include "platform/program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Console lines go to standard output; inside a death test they are matched on standard error.
void StdoutToStderr() {
  std::fflush(stdout);
  dup2(2, 1);
}

TEST(ErrorExitDeathTest, PrintsTheErrorLineAndEndsWithStatus1) {
  EXPECT_EXIT(
      {
        StdoutToStderr();
        ErrorExit("Missing 'bin' directory.");
      },
      testing::ExitedWithCode(1), "^Error: Missing 'bin' directory\\.\n$");
}

}  // namespace
