// Whether a name taken from data (a sprite name in the ROM) can be one file's name in a folder.
// A name that cannot is refused by name, the same way on every system, with the reason given.
#pragma once

#include <string>

namespace platform {

// "" when `fileName` can name a file in a folder here; else why not, ready to follow a name:
// "holds a folder separator".
std::string WhyNoFileName(const std::string& fileName);

// The further names Windows refuses: control bytes, any of :*?"<>|, a trailing dot or space,
// and the device names (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, with or without an ending).
// Part of WhyNoFileName on Windows; on Linux such names are ordinary files.
std::string WhyWindowsRefuses(const std::string& fileName);

}  // namespace platform
