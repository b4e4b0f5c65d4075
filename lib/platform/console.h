// Console lines: each message is one line, written and flushed at once.
#pragma once

#include <string>

namespace platform {

void PrintLine(const std::string& line);       // standard output
void PrintErrorLine(const std::string& line);  // standard error

// The banner every console program and the palette viewer print first.
void PrintBanner();

}  // namespace platform
