#include "draw_rom.h"

#include "gfx/gfx.h"
#include "platform/window.h"

namespace hexpeek {

int DrawRom(RomView& view) {
  int x = 0, y = 0;
  // The last four bytes are never drawn.
  while (int64_t{view.ViewOffset} < static_cast<int64_t>(view.RomBank.size()) - 4) {
    if (view.ViewOffset >= 0) {
      GFX::TavDrawPlot(x, y, view.RomBank[static_cast<size_t>(view.ViewOffset)]);
    } else if (platform::Window* window = platform::CurrentWindow()) {
      window->SetColour(0, 0, 0);
      window->Plot(x, y);
    }
    ++x;
    view.ViewOffset = Wrap32(int64_t{view.ViewOffset} + 1);
    if (x >= view.RowWidth) x = 0, ++y;
    if (y >= kScreenRows) break;
  }
  return 0;
}

}  // namespace hexpeek
