// The steps of romcarve: the strip loaded whole, every record folded, the sprite headers
// written.
#pragma once

#include <string>
#include <vector>

namespace romcarve {

// Reads no arguments. Returns the exit status: 1 when the strip cannot be loaded (nothing is
// written then) or a header could not be written, else 0.
int Run(const std::vector<std::string>& args);

}  // namespace romcarve
