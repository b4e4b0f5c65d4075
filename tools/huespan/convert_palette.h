#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"

namespace huespan {

// Opens the program's window (on the desktop, or headless in tests); nothing when it cannot,
// having said why.
using WindowOpener =
    std::function<std::unique_ptr<platform::Window>(int width, int height, int refreshRate)>;

// The program: the palette named by argument 1 (element 0 is the program), title, window,
// "convert.pal" written whole together with the grid, then the frames. Returns the exit
// status; a missing argument, a palette that cannot be used and a "convert.pal" that cannot be
// written are said in a box captioned "Palette Viewer: ERROR".
int ConvertPalette(const std::vector<std::string>& args, const WindowOpener& openWindow);

}  // namespace huespan
