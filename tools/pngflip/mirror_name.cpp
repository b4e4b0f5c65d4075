#include "pngflip/mirror_name.h"

#include "platform/text.h"

namespace pngflip {
namespace {

constexpr const char* kPngExtension = ".PNG";
constexpr const char* kMirrorEnding = "-M.PNG";  // stands in for the extension's four characters

}  // namespace

bool HasPngExtension(const std::string& path) {
  return platform::Upper(platform::Right(path, 4)) == kPngExtension;
}

std::string MirrorName(const std::string& path) {
  return platform::Left(path, static_cast<int>(platform::CharCount(path)) - 4) + kMirrorEnding;
}

}  // namespace pngflip
