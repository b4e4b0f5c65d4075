// Inside the library: the bytes of the current palette, for the readers that walk it whole.
#pragma once

#include "platform/bytes.h"

namespace gfx {

// The current palette's bytes, loading the default palette first when none is loaded (a
// missing palette file ends the program with the warning box).
const platform::ByteBuffer& CurrentPaletteBytesOrExit();

}  // namespace gfx
