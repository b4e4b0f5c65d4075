#include "platform/desktop.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {

#ifdef _WIN32
// A service or a hidden session has a window station nobody sees; the tests ask for no desktop
// with MARROWICK_HEADLESS, since DISPLAY means nothing here.
bool HasDisplay() {
  const char* headless = std::getenv("MARROWICK_HEADLESS");
  if (headless && *headless) return false;
  USEROBJECTFLAGS flags{};
  HWINSTA station = GetProcessWindowStation();
  return station && GetUserObjectInformationW(station, UOI_FLAGS, &flags, sizeof flags, nullptr) &&
         (flags.dwFlags & WSF_VISIBLE) != 0;
}

std::string NoDisplayReason() {
  return "no display (the window station is not visible, or MARROWICK_HEADLESS is set)";
}
#else
// Checked before SDL starts its video: without a desktop SDL could reach for the console's
// framebuffer instead of failing.
bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

std::string NoDisplayReason() {
  return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}
#endif

}  // namespace platform
