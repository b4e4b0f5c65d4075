// Points, filled rectangles and lines on the current window in the colour of a palette entry.
#include "gfx/gfx.h"
#include "platform/window.h"

namespace {

// The current window with its drawing colour set to entry `index`; the palette readers load
// the default palette first when none is loaded, window or not.
platform::Window* PaintWith(int index) {
  int red = GFX::TavGetRed(index), green = GFX::TavGetGreen(index);
  int blue = GFX::TavGetBlue(index);
  platform::Window* window = platform::CurrentWindow();
  if (window) window->SetColour(red, green, blue);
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
