// Whether a desktop session is there to show windows and message boxes: X11 or Wayland on
// Linux, a visible window station on Windows.
#pragma once

#include <string>

namespace platform {

bool HasDisplay();

// Why HasDisplay() said no, for the line that refuses a window.
std::string NoDisplayReason();

}  // namespace platform
