// The palette converter's frames: only the 12-pixel status strip under the grid is redrawn,
// with the read-out of the entry under the mouse.
#pragma once

#include <optional>
#include <string>

#include "platform/bytes.h"
#include "platform/input.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace huespan {

constexpr int kStripHeight = 12;

// "Index: 33 RGB: 255, 0, 8" for the entry under the mouse, its colour from TMP_BANK (the
// palette file's bytes); nothing over the strip (y of 640 and more) or when the position gives
// no entry 0 to 255.
std::optional<std::string> ReadOutText(const platform::ByteBuffer& TMP_BANK, platform::Point mouse);

// Frames until the window's close request, each paced by Timer (30 ticks a second): the strip
// blanked, the read-out, present. Returns the exit status.
int RunFrames(const platform::ByteBuffer& TMP_BANK, platform::Window& window,
              platform::Timer& Timer);

}  // namespace huespan
