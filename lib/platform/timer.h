// A periodic timer: ticks at fixed times from its creation, a given number a second.
#pragma once

#include "platform/display.h"

namespace platform {

// Sleeps until `deadline` has passed. The standard sleep may wake early (mingw's by up to a
// millisecond, every call), so it is repeated until the clock says so.
void SleepUntil(Clock::time_point deadline);

class Timer {
 public:
  explicit Timer(int ticksPerSecond);
  // Returns at the next tick, taking in the current window's events while it waits. A tick
  // already missed is returned at once; ticks missed beyond it are dropped.
  void Wait();

 private:
  Clock::duration period_;
  Clock::time_point next_;
};

}  // namespace platform
