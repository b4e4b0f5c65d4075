#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"

namespace hexpeek {

// Opens the program's window (on the desktop, or headless in tests); nothing when it cannot,
// having said why.
using WindowOpener =
    std::function<std::unique_ptr<platform::Window>(int width, int height, int refreshRate)>;

// The program: title, window, [file to show [palette file]] from the arguments (element 0 is
// the program), the palette, the file, then the screens. Returns the exit status; a palette
// that cannot be read ends the program inside the library.
int ViewRom(const std::vector<std::string>& args, const WindowOpener& openWindow);

}  // namespace hexpeek
