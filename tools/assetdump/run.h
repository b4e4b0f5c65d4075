// The steps of assetdump: back end, banner, `bin`, palette, one named asset or every header,
// closing line.
#pragma once

#include <string>
#include <vector>

namespace assetdump {

// `args` as StartUp gives them: [program, palette path, asset file]. Returns the exit status;
// a missing `bin`, palette or named header, the palette warning and the stream failure end the
// process on the spot.
int Run(const std::vector<std::string>& args);

}  // namespace assetdump
