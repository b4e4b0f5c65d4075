/*
 * Holds the time of the next tick, which each wait sleeps up to and then advances.
 */
#include "platform/timer.h"

#include <algorithm>
#include <thread>

#include "platform/window.h"

namespace platform {

void SleepUntil(Clock::time_point deadline) {
  while (Clock::now() < deadline) std::this_thread::sleep_until(deadline);
}

Timer::Timer(int ticksPerSecond)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / std::max(ticksPerSecond, 1)))),
      next_(Clock::now() + period_) {}

void Timer::Wait() {
  if (Window* window = CurrentWindow()) {
    window->TakeEventsUntil(next_);
  } else {
    SleepUntil(next_);
  }
  Clock::time_point now = Clock::now();
  next_ += period_;
  // With a period of 10 ms and a tick due at 100, a wait ending at 135 sets 145, not 110.
  if (next_ <= now) next_ = now + period_;
}

}  // namespace platform
