// The floor under the pack's picture writing: libpng itself writing an RGBA pixel buffer to a
// file with the encoder's settings (8-bit, level 5, by default no row filter).
#pragma once

#include <png.h>

#include <string>

#include "platform/pixels.h"

namespace bench {

bool LibpngWrite(const std::string& path, const platform::PixelBuffer& pixels,
                 int filters = PNG_FILTER_NONE);

}  // namespace bench
