// Inside the window layer: where a window's canvas is shown and its events come from, either
// a window on the desktop (SDL) or the headless screen that tests script.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/canvas.h"
#include "platform/input.h"

struct SDL_Window;

namespace platform {

struct HeadlessScreen;
using Clock = std::chrono::steady_clock;

class Display {
 public:
  virtual ~Display() = default;
  virtual void Show(const Canvas& canvas) = 0;
  // The next event that has already arrived, without waiting.
  virtual bool Poll(InputEvent& event) = 0;
  // Waits until more events may have arrived, or until the deadline when one is given. False
  // when no event can ever come again (a script that has run out).
  virtual bool Await(std::optional<Clock::time_point> deadline) = 0;
};

// Nothing, with the reason in `error`, when there is no desktop or SDL cannot open the window.
std::unique_ptr<Display> OpenDesktopDisplay(int width, int height, const std::string& caption,
                                            std::string& error);
// The program's window while it is open (nullptr after), which the warning box opens above.
void SetWarningBoxParent(SDL_Window* window);
std::unique_ptr<Display> OpenHeadlessDisplay(std::shared_ptr<HeadlessScreen> screen);

}  // namespace platform
