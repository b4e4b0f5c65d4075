// The native harness can drive the Windows programs: with MARROWICK_LAUNCHER set (to "wine"),
// the programs of a test are the .exe files of the folder MARROWICK_LAUNCHER_PACK, copied with
// the font beside them and started through the launcher.
#pragma once

#include <string>

namespace testing_support {

// The launcher's command, or "" when the programs of this build run as they are.
std::string Launcher();

// The folder the programs are copied from.
std::string ProgramFolder();

}  // namespace testing_support
