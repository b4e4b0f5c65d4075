// texshrink: rebuilds the smaller raw levels of every sprite, texture and flat named in `bin`.
#pragma once

#include <string>
#include <vector>

namespace texshrink {

// Every asset of `bin` through DownscaleEntry. Returns the exit status; a missing `bin` and the
// stream failure end the process on the spot.
int ShrinkAll();

// Takes no arguments: ShrinkAll.
int Run(const std::vector<std::string>& args);

}  // namespace texshrink
