// Where the window text's font file is: found through fontconfig on Linux, beside the programs
// or in the user's or the system's Fonts folder on Windows.
#pragma once

#include <string>

namespace platform {

constexpr const char* kFontName = "DejaVu Sans Mono";

// The font file's path (UTF-8), or "" with `problem` saying why there is none.
std::string FindFontFile(std::string& problem);

}  // namespace platform
