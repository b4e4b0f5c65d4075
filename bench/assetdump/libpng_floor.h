// The floor under assetdump: libpng itself writing a pixel buffer to a file, with the same
// layout and settings as the pack's encoder (8-bit RGBA, level 5, no row filter).
#pragma once

#include <string>

#include "platform/pixels.h"

namespace bench {

bool LibpngWrite(const std::string& path, const platform::PixelBuffer& pixels);

}  // namespace bench
