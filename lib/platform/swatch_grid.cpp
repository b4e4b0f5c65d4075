/*
 * Paints a palette as a grid of squares, finds the entry under a mouse position and redraws the
 * strip below. Painting and lookup share one row-by-row numbering: entry 35 is column 3, row 2 in
 * both.
 */
#include "platform/swatch_grid.h"

#include <cstdint>

#include "platform/text.h"

namespace platform {

void FillSwatch(Window& window, int column, int row) {
  window.Rect(kSwatchSize * column, kSwatchSize * row, kSwatchSize, kSwatchSize);
}

void DrawSwatchGrid(const ByteBuffer& palette, Window& window) {
  for (int i = 0; i < 256; ++i) {
    const uint8_t* entry = palette.data() + 3 * i;
    window.SetColour(entry[0], entry[1], entry[2]);
    FillSwatch(window, i % kSwatchColumns, i / kSwatchColumns);
  }
}

std::optional<int> SwatchEntryAt(Point mouse) {
  if (mouse.y >= kSwatchGridSize) return std::nullopt;
  // Truncating, not flooring: x of -39 still lies over entry 0.
  int64_t entry = int64_t{mouse.x / kSwatchSize} + int64_t{mouse.y / kSwatchSize} * kSwatchColumns;
  // Positions above the grid can come out negative: x = 0, y = -40 gives -16.
  if (entry < 0 || entry > 255) return std::nullopt;
  return static_cast<int>(entry);
}

std::string SwatchRgbText(const ByteBuffer& palette, int entry) {
  const uint8_t* bytes = palette.data() + 3 * entry;
  return IntToText(bytes[0]) + ", " + IntToText(bytes[1]) + ", " + IntToText(bytes[2]);
}

void ShowStripFrame(Window& window, Timer& timer, int stripHeight,
                    const std::function<void(int top)>& drawOnStrip) {
  // The wait also takes in the current window's events, so they are in before drawOnStrip runs.
  timer.Wait();
  int top = window.Height() - stripHeight;
  window.SetColour(0, 0, 0);
  window.Rect(0, top, window.Width(), stripHeight);
  window.SetColour(255, 255, 255);
  drawOnStrip(top);
  window.Present();
}

}  // namespace platform
