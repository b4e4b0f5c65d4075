// The steps of canvasfit: back end, banner, `bin`, the centred-sprite list, one named sprite or
// every header, closing line.
#pragma once

#include <string>
#include <vector>

namespace canvasfit {

// `args` as StartUp gives them: [program, not read, sprite file]. Returns the exit status; a
// missing `bin` or named header and a list file that cannot be read end the process on the
// spot.
int Run(const std::vector<std::string>& args);

}  // namespace canvasfit
