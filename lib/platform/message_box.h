// The modal warning box, captioned with the application title.
#pragma once

#include <string>

namespace platform {

// SDL's message box when a display is there; without one, "caption: text" on standard error.
// Returns once the box is closed.
void ShowWarningBox(const std::string& text);

// A program's refusal to go on: the application title set to `caption`, then `text` in the
// warning box. Returns kExitError, the status the program ends with.
int RefuseInBox(const std::string& caption, const std::string& text);

}  // namespace platform
