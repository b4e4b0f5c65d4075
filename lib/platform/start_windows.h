// What a program of the pack needs from Windows before its first step (built on Windows only).
#pragma once

#include <string>
#include <vector>

namespace platform {

// The arguments as typed, in UTF-8, from the UTF-16 command line: the argv the C runtime hands
// over is in the ANSI code page, which turns "é" into one byte and Cyrillic into "????".
std::vector<std::string> WindowsArguments();

// Standard output and error pass their bytes through unchanged (LF, not CR LF, so that every
// line is as on Linux), and a console shows them as UTF-8.
void PrepareWindowsConsole();

}  // namespace platform
