#pragma once

#include <string>
#include <vector>

#include "platform/window.h"

namespace swatchview {

// The program's main body: back end, banner, the palette named by argument 1 (element 0 is the
// program), title, window, grid, then the frames. Returns the exit status; a missing argument
// or a palette that cannot be shown is said in a box captioned "Palette Viewer: ERROR".
int ViewPalette(const std::vector<std::string>& args, const platform::WindowOpener& openWindow);

// The program: ViewPalette.
int Run(const std::vector<std::string>& args, const platform::WindowOpener& openWindow);

}  // namespace swatchview
