#pragma once

#include "hexpeek/rom_view.h"

namespace hexpeek {

// One screen of bytes from ViewOffset (the next byte to draw) on into the current window: byte
// k of the screen at (k mod RowWidth, k div RowWidth), RowWidth being the bytes a row, and a row
// of its own each at width 0. Stops after row 480 or at the file's size minus 4, leaving
// ViewOffset at the next byte to draw. Positions before the file's first byte are drawn black.
// Returns 0.
int DrawRom(RomView& view);

}  // namespace hexpeek
