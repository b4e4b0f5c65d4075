// The name of a picture's mirror: the picture's name less its last four characters, then
// "-M.PNG", the rest kept as typed ("art\Walker.PnG" -> "art\Walker-M.PNG").
#pragma once

#include <string>

namespace pngflip {

// The last four characters, upper-cased, are ".PNG"; only the name is looked at.
bool HasPngExtension(const std::string& path);
std::string MirrorName(const std::string& path);

}  // namespace pngflip
