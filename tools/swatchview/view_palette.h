#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"

namespace swatchview {

// Opens the program's window (on the desktop, or headless in tests); nothing when it cannot,
// having said why.
using WindowOpener =
    std::function<std::unique_ptr<platform::Window>(int width, int height, int refreshRate)>;

// The program: back end, banner, the palette named by argument 1 (element 0 is the program),
// title, window, grid, then the frames. Returns the exit status; a missing argument or a
// palette that cannot be shown is said in a box captioned "Palette Viewer: ERROR".
int ViewPalette(const std::vector<std::string>& args, const WindowOpener& openWindow);

}  // namespace swatchview
