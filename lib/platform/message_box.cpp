#include "platform/message_box.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/console.h"
#include "platform/program.h"

namespace platform {
namespace {

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

void ShowWarningBox(const std::string& text) {
  if (HasDisplay() &&
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, AppTitle().c_str(), text.c_str(),
                               nullptr) == 0) {
    return;
  }
  PrintErrorLine(AppTitle() + ": " + text);
}

}  // namespace platform
