// The swatch grid of the palette windows: a palette's 256 entries (red, green and blue bytes,
// entry i at bytes 3i to 3i + 2) as 16 x 16 touching squares of 40 x 40 pixels, entry 0 at the
// top left, drawn once; and the black status strip below it, the only part a frame redraws.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/bytes.h"
#include "platform/input.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace platform {

constexpr int kSwatchSize = 40;
constexpr int kSwatchColumns = 16;
constexpr int kSwatchGridSize = kSwatchColumns * kSwatchSize;  // the grid covers x and y 0 to 639

// The square of column `column` and row `row` in the drawing colour.
void FillSwatch(Window& window, int column, int row);

// Entries 0 to 255 of `palette` (at least 768 bytes) in ascending order, each square in its
// entry's colour.
void DrawSwatchGrid(const ByteBuffer& palette, Window& window);

// The entry under the mouse: (x div 40) + (y div 40) * 16, both divisions truncating toward
// zero. Nothing over the strip (y of 640 and more), or when a position outside the window (seen
// while a mouse button is held) gives no entry 0 to 255.
std::optional<int> SwatchEntryAt(Point mouse);

// "255, 0, 8": the red, green and blue bytes of entry `entry` of `palette` in decimal.
std::string SwatchRgbText(const ByteBuffer& palette, int entry);

// One frame of a palette window: waits for the timer's tick, fills the strip (the bottom
// `stripHeight` rows, as wide as the window) black, sets the drawing colour to white, lets
// `drawOnStrip` draw given the strip's top row, and presents. The grid above stays as the
// window keeps it.
void ShowStripFrame(Window& window, Timer& timer, int stripHeight,
                    const std::function<void(int top)>& drawOnStrip);

}  // namespace platform
