#include "hexpeek/draw_rom.h"

#include "gfx/gfx.h"
#include "platform/window.h"

namespace hexpeek {

int DrawRom(RomView& view) {
  // The offset lives in a local while drawing (written back at the end): nothing the loop
  // calls can see the view.
  int64_t offset = view.ViewOffset;
  const int64_t end = static_cast<int64_t>(view.RomBank.size()) - 4;  // last 4 bytes not drawn
  const uint8_t* bytes = view.RomBank.data();
  int x = 0, y = 0;
  while (offset < end) {
    if (offset >= 0) {
      GFX::TavDrawPlot(x, y, bytes[offset]);
    } else if (platform::Window* window = platform::CurrentWindow()) {
      window->SetColour(0, 0, 0);
      window->Plot(x, y);
    }
    ++x;
    ++offset;
    if (x >= view.RowWidth) x = 0, ++y;
    if (y >= kScreenRows) break;
  }
  view.ViewOffset = Wrap32(offset);
  return 0;
}

}  // namespace hexpeek
