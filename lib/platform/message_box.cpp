#include "platform/message_box.h"

#include "platform/console.h"
#include "platform/desktop.h"
#include "platform/display.h"
#include "platform/program.h"

namespace platform {

void ShowWarningBox(const std::string& text) {
  if (HasDisplay() && ShowDesktopWarningBox(AppTitle(), text)) return;
  PrintErrorLine(AppTitle() + ": " + text);
}

int RefuseInBox(const std::string& caption, const std::string& text) {
  SetAppTitle(caption);
  ShowWarningBox(text);
  return kExitError;
}

}  // namespace platform
