/*
 * Plays a scripted screen back through the Display interface: Await moves one step's events into a
 * queue, Poll hands them out one at a time, and Show records the pictures. The script and the
 * records sit in the shared HeadlessScreen, so whoever else holds it can read them.
 */
#include "platform/display.h"
#include "platform/headless.h"
#include "platform/timer.h"

namespace platform {
namespace {

class HeadlessDisplay : public Display {
 public:
  explicit HeadlessDisplay(std::shared_ptr<HeadlessScreen> screen) : screen_(std::move(screen)) {}

  void Show(const Canvas& canvas) override {
    ++screen_->presentCount;
    if (screen_->keepPresented) screen_->presented.push_back(canvas);
  }

  bool Poll(InputEvent& event) override {
    if (arrived_.empty()) return false;
    event = arrived_.front();
    arrived_.pop_front();
    return true;
  }

  // One scripted step arrives a wait; a timed wait then lasts to its deadline, as on a desktop.
  bool Await(std::optional<Clock::time_point> deadline) override {
    // Read before the step is removed, so the wait that takes the last step still returns true:
    // with two steps, three waits give true, true, false.
    bool more = !screen_->steps.empty();
    if (more) {
      for (const InputEvent& event : screen_->steps.front()) arrived_.push_back(event);
      screen_->steps.pop_front();
    }
    if (deadline) SleepUntil(*deadline);
    return more;
  }

 private:
  std::shared_ptr<HeadlessScreen> screen_;
  std::deque<InputEvent> arrived_;
};

}  // namespace

std::unique_ptr<Display> OpenHeadlessDisplay(std::shared_ptr<HeadlessScreen> screen) {
  return std::make_unique<HeadlessDisplay>(std::move(screen));
}

}  // namespace platform
