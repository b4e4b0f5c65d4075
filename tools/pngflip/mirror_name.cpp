/*
 * Works on a path's last four characters: one function tests them in any letter case, the other
 * swaps them for the mirror ending.
 */
#include "mirror_name.h"

#include "platform/text.h"

namespace pngflip {

bool HasPngExtension(const std::string& path) {
  return platform::Upper(platform::Right(path, 4)) == ".PNG";
}

std::string MirrorName(const std::string& path) {
  return platform::Left(path, static_cast<int>(platform::CharCount(path)) - 4) + "-M.PNG";
}

}  // namespace pngflip
