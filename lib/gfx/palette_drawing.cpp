// Points, filled rectangles and lines on the current window in the colour of a palette entry.
// The raw ROM viewer draws every pixel of its screen through here, so the usual path is one
// look-up in a table of the palette's first 256 entries as canvas words.
#include <algorithm>
#include <array>

#include "gfx/current_palette.h"
#include "gfx/gfx.h"
#include "platform/window.h"

namespace {

struct EntryWords {
  std::array<uint32_t, 256> words{};
  size_t count = 0;  // entries 0 to count - 1 lie wholly inside the palette
};

// Built on the first call, loading the default palette when none is loaded; a loaded palette
// never changes for the rest of the run.
const EntryWords& Entries() {
  static const EntryWords entries = [] {
    const platform::ByteBuffer& palette = gfx::CurrentPaletteBytesOrExit();
    EntryWords table;
    table.count = std::min<size_t>(palette.size() / 3, table.words.size());
    for (size_t i = 0; i < table.count; ++i) {
      table.words[i] = platform::OpaqueWord(palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]);
    }
    return table;
  }();
  return entries;
}

// An entry beyond the table: the channel readers read it, or report that it is missing and end
// the program.
[[gnu::noinline]] uint32_t EntryBeyondTable(int index) {
  return platform::OpaqueWord(GFX::TavGetRed(index), GFX::TavGetGreen(index),
                              GFX::TavGetBlue(index));
}

// The current window with its drawing colour set to entry `index`.
inline platform::Window* PaintWith(int index) {
  const EntryWords& entries = Entries();
  uint32_t word = static_cast<size_t>(static_cast<unsigned>(index)) < entries.count
                      ? entries.words[static_cast<unsigned>(index)]
                      : EntryBeyondTable(index);
  platform::Window* window = platform::CurrentWindow();
  if (window) window->SetColourWord(word);
  return window;
}

}  // namespace

int GFX::TavDrawPlot(int x, int y, int index) {
  if (platform::Window* window = PaintWith(index)) window->Plot(x, y);
  return 0;
}

int GFX::TavDrawRect(int x, int y, int width, int height, int index, int /*unused*/) {
  if (platform::Window* window = PaintWith(index)) {
    window->Rect(x, y, width, height);
    window->SetColour(255, 255, 255);
  }
  return 0;
}

int GFX::TavDrawLine(int x1, int y1, int x2, int y2, int index) {
  if (platform::Window* window = PaintWith(index)) {
    window->Line(x1, y1, x2, y2);
    window->SetColour(255, 255, 255);
  }
  return 0;
}
