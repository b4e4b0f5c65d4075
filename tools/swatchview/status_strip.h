// The palette viewer's frames: each redraws only the status strip below the grid, drawn once,
// and makes the export on the space bar.
#pragma once

#include <optional>
#include <string>

#include "platform/input.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "swatchview/palette_view.h"

namespace swatchview {

// "Index: 26 Hex Index: 1A RGB: 1, 2, 3" for the entry under the mouse; nothing over the strip
// (y of 640 and more) or when the position gives no entry 0 to 255.
std::optional<std::string> ReadOutLine(const PaletteView& view, platform::Point mouse);

// The prompt, the export name once written, or the failure of the last try with its reason.
std::string HintLine(const PaletteView& view);

// One frame: wait for the tick, blank the strip, the read-out and hint lines, the export when
// the space bar asks for it, present.
void Frame(PaletteView& view, platform::Window& window, platform::Timer& timer);

// Frames until the window's close request; returns the exit status.
int RunFrames(PaletteView& view, platform::Window& window, platform::Timer& timer);

}  // namespace swatchview
