#pragma once

#include <string>
#include <vector>

#include "platform/window.h"

namespace huespan {

// The program's main body: the palette named by argument 1 (element 0 is the program), title,
// window, "convert.pal" written whole together with the grid, then the frames. Returns the exit
// status; a missing argument, a palette that cannot be used and a "convert.pal" that cannot be
// written are said in a box captioned "Palette Viewer: ERROR".
int ConvertPalette(const std::vector<std::string>& args, const platform::WindowOpener& openWindow);

// The program: ConvertPalette.
int Run(const std::vector<std::string>& args, const platform::WindowOpener& openWindow);

}  // namespace huespan
