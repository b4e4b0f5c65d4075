// A sleep may wake early (mingw's std::this_thread::sleep_until does, on every call): the
// timer's ticks and the window's paced presents must still never come before their time.
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/headless.h"
#include "platform/window.h"

namespace platform {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

TEST(Sleep, NeverWakesBeforeItsDeadline) {
  // Deadlines off the millisecond grid, where an early wake shows.
  for (int i = 0; i < 100; ++i) {
    Clock::time_point deadline = Clock::now() + microseconds(250 + 37 * i);
    SleepUntil(deadline);
    ASSERT_GE(Clock::now(), deadline) << "sleep " << i;
  }
}

TEST(Sleep, TimerTicksAndPacedPresentsComeNoSoonerThanTheirPeriods) {
  Clock::time_point made = Clock::now();
  Timer timer(400);  // 2.5 ms a tick
  for (int tick = 1; tick <= 20; ++tick) {
    timer.Wait();
    ASSERT_GE(Clock::now() - made, microseconds(2500) * tick) << "tick " << tick;
  }

  auto screen = std::make_shared<HeadlessScreen>();
  screen->keepPresented = false;
  std::unique_ptr<Window> window = Window::OpenHeadless(8, 8, 400, screen);
  Clock::time_point opened = Clock::now();
  window->Present();  // the first present goes out at once
  for (int present = 1; present <= 20; ++present) {
    window->Present();
    ASSERT_GE(Clock::now() - opened, microseconds(2500) * present) << "present " << present;
  }
  EXPECT_EQ(screen->presentCount, 21);
}

}  // namespace
}  // namespace platform
