#include "platform/message_box.h"

#include <SDL.h>

#include "platform/console.h"
#include "platform/desktop.h"
#include "platform/display.h"
#include "platform/program.h"
#include "platform/transcript.h"

#ifndef _WIN32
#include <dlfcn.h>
#endif

namespace platform {
namespace {

using ShowBoxFunction = int (*)(Uint32 flags, const char* title, const char* message,
                                SDL_Window* window);

// The console programs load SDL only here, when a box is shown, so that they start without it;
// the window programs have it loaded already. On Windows SDL is linked in.
ShowBoxFunction ShowBox() {
#ifdef _WIN32
  return SDL_ShowSimpleMessageBox;
#else
  static const ShowBoxFunction show = [] {
    void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
    return sdl ? reinterpret_cast<ShowBoxFunction>(dlsym(sdl, "SDL_ShowSimpleMessageBox"))
               : nullptr;
  }();
  return show;
#endif
}

SDL_Window* box_parent = nullptr;

}  // namespace

void SetWarningBoxParent(SDL_Window* window) {
  box_parent = window;
}

void ShowWarningBox(const std::string& text) {
  if (transcript::TakeBox(text)) return;
  if (HasDisplay()) {
    // The warning kind of box; with the program's window as its parent it opens above it.
    ShowBoxFunction show = ShowBox();
    if (show && show(SDL_MESSAGEBOX_WARNING, AppTitle().c_str(), text.c_str(), box_parent) == 0) {
      return;
    }
  }
  PrintErrorLine(AppTitle() + ": " + text);
}

int RefuseInBox(const std::string& caption, const std::string& text) {
  SetAppTitle(caption);
  ShowWarningBox(text);
  return kExitError;
}

}  // namespace platform
