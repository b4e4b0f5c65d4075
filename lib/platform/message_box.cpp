#include "platform/message_box.h"

#include <SDL.h>

#include "platform/console.h"
#include "platform/desktop.h"
#include "platform/program.h"
#include "platform/transcript.h"

namespace platform {

void ShowWarningBox(const std::string& text) {
  if (transcript::TakeBox(text)) return;
  if (HasDisplay() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, AppTitle().c_str(),
                                               text.c_str(), nullptr) == 0) {
    return;
  }
  PrintErrorLine(AppTitle() + ": " + text);
}

int RefuseInBox(const std::string& caption, const std::string& text) {
  SetAppTitle(caption);
  ShowWarningBox(text);
  return kExitError;
}

}  // namespace platform
