// A periodic timer: ticks at fixed times from its creation, a given number a second.
#pragma once

#include "platform/display.h"

namespace platform {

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
