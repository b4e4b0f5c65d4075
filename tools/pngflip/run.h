// The steps of pngflip: back end, banner, the argument's checks in the refusal box, the mirror
// written beside the picture.
#pragma once

#include <string>
#include <vector>

namespace pngflip {

// `args` as StartUp gives them: [program, picture]; further arguments are ignored. Returns the
// exit status (a refusal in the box returns 1); a picture that cannot be read and a mirror that
// cannot be written end the process through ErrorExit.
int Run(const std::vector<std::string>& args);

}  // namespace pngflip
