// pngshrink: regenerates the smaller level pictures of every sprite, texture and flat named in
// `bin` from the picture the modder edited.
#pragma once

#include <string>
#include <vector>

namespace pngshrink {

// Takes no arguments. Returns the exit status; a missing `bin` and the stream failure end the
// process on the spot.
int Run(const std::vector<std::string>& args);

}  // namespace pngshrink
