// Whether a desktop session (X11 or Wayland) is there to show windows and message boxes.
#pragma once

namespace platform {

bool HasDisplay();

}  // namespace platform
