/*
 * Carries drawing from a CPU canvas to a display, and input from that display back to the program.
 * Both ways of opening end in the private constructor, which makes the new window the current one;
 * they differ in the display they hand it. Drawing changes just the canvas until a present shows
 * it, no sooner than one period after the last. Input queries drain the display's queue into the
 * input state before they answer.
 */
#include "platform/window.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/font.h"
#include "platform/program.h"
#include "platform/timer.h"

namespace platform {

std::unique_ptr<Window> Window::Open(int width, int height, int refreshRate, std::string& error) {
  std::unique_ptr<Display> display = OpenDesktopDisplay(width, height, AppTitle(), error);
  if (!display) return nullptr;
  return std::unique_ptr<Window>(new Window(width, height, refreshRate, std::move(display)));
}

std::unique_ptr<Window> OpenDesktopWindow(int width, int height, int refreshRate) {
  std::string error;
  std::unique_ptr<Window> window = Window::Open(width, height, refreshRate, error);
  if (!window) PrintErrorLine("Error: Could not open the window: " + error + ".");
  return window;
}

std::unique_ptr<Window> Window::OpenHeadless(int width, int height, int refreshRate,
                                             std::shared_ptr<HeadlessScreen> screen) {
  return std::unique_ptr<Window>(
      new Window(width, height, refreshRate, OpenHeadlessDisplay(std::move(screen))));
}

Window::Window(int width, int height, int refreshRate, std::unique_ptr<Display> display)
    : display_(std::move(display)),
      canvas_(width, height, OpaqueWord(0, 0, 0)),
      period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / std::max(refreshRate, 1)))),
      next_present_(Clock::now()) {
  RenewGraphicsStamp();
  detail::current_window = this;
}

Window::~Window() {
  // A window opened later may have taken the slot: with A and then B open, destroying A leaves B
  // current.
  if (detail::current_window == this) detail::current_window = nullptr;
  display_.reset();
  RenewGraphicsStamp();
}

void Window::Text(int x, int y, const std::string& text) {
  DrawText(canvas_, x, y, text, colour_);
}

void Window::DrawImage(Image& image, int x, int y, size_t frame) {
  const BackEndFrame* pixels = image.Frame(frame);
  if (!pixels) return;
  int left = x - static_cast<int>(image.handle.x), top = y - static_cast<int>(image.handle.y);
  for (int row = 0; row < pixels->height; ++row) {
    const uint32_t* words = pixels->words.data() + static_cast<size_t>(row) * pixels->width;
    for (int column = 0; column < pixels->width; ++column) {
      // Only the all-zero word is skipped, so opaque black, 0xFF000000, still overwrites the
      // canvas.
      if (words[column] != 0) canvas_.Plot(left + column, top + row, words[column]);
    }
  }
}

// A present that comes late (after a wait for a key) goes out at once; the next one then
// waits a whole period from it.
void Window::Present() {
  Clock::time_point now = Clock::now();
  if (now < next_present_) {
    SleepUntil(next_present_);
    // Counting from the due time, not the moment of waking, keeps oversleep from adding up: with a
    // 16 ms period, due at 100 and awake at 101, the next present is due at 116.
    now = next_present_;
  }
  display_->Show(canvas_);
  next_present_ = now + period_;
}

void Window::TakeEvents() {
  InputEvent event;
  while (display_->Poll(event)) input_.Take(event);
}

bool Window::KeyDown(int key) {
  TakeEvents();
  return input_.KeyDown(key);
}

Point Window::Mouse() {
  TakeEvents();
  return input_.Mouse();
}

bool Window::CloseRequested() {
  TakeEvents();
  return input_.TakeCloseRequest();
}

int Window::WaitKey() {
  TakeEvents();
  // Must follow the drain, so that presses already queued are taken in and then dropped rather
  // than returned.
  input_.ForgetKeys();
  for (;;) {
    InputEvent event;
    while (display_->Poll(event)) {
      if (input_.Take(event)) return event.key;
    }
    if (!display_->Await(std::nullopt)) {
      input_.RequestClose();
      return 0;
    }
  }
}

void Window::TakeEventsUntil(Clock::time_point deadline) {
  for (;;) {
    // Comes before the deadline test, so a deadline already past still takes in waiting events.
    TakeEvents();
    if (Clock::now() >= deadline) return;
    if (!display_->Await(deadline)) input_.RequestClose();
  }
}

}  // namespace platform
