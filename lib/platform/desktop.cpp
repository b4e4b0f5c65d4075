#include "platform/desktop.h"

#include <cstdlib>

namespace platform {

// Checked before SDL starts its video: without a desktop SDL could reach for the console's
// framebuffer instead of failing.
bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace platform
