// The program's own folder, which every program makes its current directory at start-up.
#pragma once

#include <string>

namespace platform {

// The folder of the path the program was started by, so that a symbolic link to the program
// works on the link's folder: the folder of `argv0` when it holds a "/" (made absolute, the
// link itself not resolved), else the first folder of PATH that holds an executable of that
// name, else the folder of the resolved executable. On Windows, the folder of the module.
// Empty when none can be found.
std::string ProgramFolder(const std::string& argv0);

}  // namespace platform
