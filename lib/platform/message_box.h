// The modal warning box, captioned with the application title.
#pragma once

#include <string>

namespace platform {

// SDL's message box when a display is there; without one, "caption: text" on standard error.
// Returns once the box is closed.
void ShowWarningBox(const std::string& text);

}  // namespace platform
