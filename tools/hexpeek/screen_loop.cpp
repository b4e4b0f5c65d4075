#include "hexpeek/screen_loop.h"

#include <algorithm>

#include "hexpeek/draw_rom.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "platform/text.h"

namespace hexpeek {
namespace {

using platform::IntToText;

void MoveOffset(RomView& view, int64_t by) {
  // The sum is made in 64 bits and then wrapped, so 2147483647 plus 1 becomes -2147483648 without
  // signed overflow.
  view.ViewOffset = Wrap32(view.ViewOffset + by);
}
void MoveWidth(RomView& view, int by) {
  view.RowWidth = Wrap32(int64_t{view.RowWidth} + by);
}
int64_t Rows(const RomView& view, int rows) {
  return int64_t{rows} * view.RowWidth;
}

struct KeyMove {
  int key;
  void (*apply)(RomView&);
};

// In the order the keys are tested.
constexpr KeyMove kKeyTable[] = {
    {platform::kKeyRight, [](RomView& v) { MoveOffset(v, 1); }},
    {platform::kKeyLeft, [](RomView& v) { MoveOffset(v, -1); }},
    {platform::kKeyMinus, [](RomView& v) { MoveWidth(v, -1); }},
    {platform::kKeyEquals, [](RomView& v) { MoveWidth(v, 1); }},
    {platform::kKeyLeftBracket, [](RomView& v) { MoveWidth(v, -4); }},
    {platform::kKeyRightBracket, [](RomView& v) { MoveWidth(v, 4); }},
    {platform::kKeyUp, [](RomView& v) { MoveOffset(v, -Rows(v, 1)); }},
    {platform::kKeyDown, [](RomView& v) { MoveOffset(v, Rows(v, 1)); }},
    {platform::kKeyHome, [](RomView& v) { MoveOffset(v, -Rows(v, 4)); }},
    {platform::kKeyEnd, [](RomView& v) { MoveOffset(v, Rows(v, 4)); }},
    // One row short of a screen: the first row of the screen shown stays in view as the last
    // row of the one before it. Never before the file's first byte.
    {platform::kKeyPageUp,
     [](RomView& v) {
       MoveOffset(v, -Rows(v, kScreenRows - 1));
       v.ViewOffset = std::max(v.ViewOffset, 0);
     }},
};

}  // namespace

void ShowScreen(RomView& view, platform::Window& window) {
  window.Clear();
  // The offset is shown before DrawRom advances it, so both texts name the screen's first byte.
  platform::PrintLine("done, OFFSET = " + IntToText(view.ViewOffset));
  window.SetColour(255, 255, 255);
  window.Text(0, window.Height() - 12,
              "Offset: " + IntToText(view.ViewOffset) + " Endwidth: " + IntToText(view.RowWidth));
  DrawRom(view);
  window.Present();
}

bool ActOnKeys(RomView& view, platform::Window& window) {
  for (const KeyMove& move : kKeyTable) {
    if (!window.KeyDown(move.key)) continue;
    // DrawRom left the offset just past the screen: one screen back is where a full screen
    // began, so each key's change starts from the screen shown. A key off the table moves
    // nothing back and so shows the next screen.
    MoveOffset(view, -Rows(view, kScreenRows));
    move.apply(view);
  }
  if (window.KeyDown(platform::kKeyEscape) || window.CloseRequested()) return true;
  // Held back until the key moves are done, so the width may leave the range between two keys but
  // not reach the next draw.
  view.RowWidth = std::clamp(view.RowWidth, 0, window.Width());
  return false;
}

int RunScreens(RomView& view, platform::Window& window) {
  for (;;) {
    ShowScreen(view, window);
    window.WaitKey();
    if (ActOnKeys(view, window)) return platform::kExitOk;
  }
}

}  // namespace hexpeek
