// Inside the library: the bytes of the current palette, for the readers that walk it whole.
#pragma once

#include "platform/bytes.h"

namespace gfx {

// The current palette's bytes, loading the default palette first when none is loaded.
const platform::ByteBuffer& CurrentPaletteBytes();

}  // namespace gfx
