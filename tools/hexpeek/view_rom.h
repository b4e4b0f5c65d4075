#pragma once

#include <string>
#include <vector>

#include "platform/window.h"

namespace hexpeek {

// The program's main body: title, window, [file to show [palette file]] from the arguments
// (element 0 is the program), the palette, the file, then the screens. Returns the exit status;
// a palette that cannot be read ends the program inside the library.
int ViewRom(const std::vector<std::string>& args, const platform::WindowOpener& openWindow);

// The program: ViewRom.
int Run(const std::vector<std::string>& args, const platform::WindowOpener& openWindow);

}  // namespace hexpeek
