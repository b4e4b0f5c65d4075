// The 2D drawing window: a CPU canvas of the window's size that every drawing call writes
// into, shown at each present and kept as the start of the next frame. The drawing colour is
// one setting of the window, white at open; the clear colour is black unless set. The same
// window runs headless (see headless.h), so programs can be driven and read back in tests.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/display.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/input.h"

namespace platform {

class Window {
 public:
  // On the desktop, captioned with AppTitle(). Nothing, with the reason in `error`, when no
  // display is there or the window cannot be made.
  static std::unique_ptr<Window> Open(int width, int height, int refreshRate, std::string& error);
  static std::unique_ptr<Window> OpenHeadless(int width, int height, int refreshRate,
                                              std::shared_ptr<HeadlessScreen> screen);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  int Width() const { return canvas_.Width(); }
  int Height() const { return canvas_.Height(); }
  const Canvas& Pixels() const { return canvas_; }
  Canvas& Pixels() { return canvas_; }

  void SetColour(int red, int green, int blue) { colour_ = OpaqueWord(red, green, blue); }
  void SetColourWord(uint32_t word) { colour_ = word | 0xFF000000u; }
  uint32_t Colour() const { return colour_; }
  void SetClearColour(int red, int green, int blue) { clear_ = OpaqueWord(red, green, blue); }
  void Clear() { canvas_.Fill(clear_); }

  // Shapes in the drawing colour; anything outside the window is not drawn.
  void Plot(int x, int y) { canvas_.Plot(x, y, colour_); }
  void Rect(int x, int y, int width, int height) { canvas_.FillRect(x, y, width, height, colour_); }
  void Line(int x1, int y1, int x2, int y2) { canvas_.Line(x1, y1, x2, y2, colour_); }
  // One line in the default font, its top-left corner at (x, y).
  void Text(int x, int y, const std::string& text);
  // Frame `frame` of the image with its handle at (x, y); transparent pixels are skipped.
  void DrawImage(Image& image, int x, int y, size_t frame = 0);

  // Shows the canvas, at most refresh-rate times a second, and keeps it.
  void Present();

  // Each of these first takes in the events that have arrived.
  bool KeyDown(int key);
  Point Mouse();
  bool CloseRequested();  // returned once, then cleared
  // Forgets every key held or pressed so far and returns the code of the next fresh key press;
  // mouse buttons and close requests do not end it. 0 when a headless script has run out.
  int WaitKey();
  // Takes in events until the deadline (the timer's wait).
  void TakeEventsUntil(Clock::time_point deadline);

 private:
  Window(int width, int height, int refreshRate, std::unique_ptr<Display> display);
  void TakeEvents();

  std::unique_ptr<Display> display_;
  Canvas canvas_;
  uint32_t colour_ = OpaqueWord(255, 255, 255);
  uint32_t clear_ = OpaqueWord(0, 0, 0);
  InputState input_;
  Clock::duration period_;
  Clock::time_point next_present_;
};

// Window::Open, or nothing after "Error: Could not open the window: " + reason as one line on
// standard error.
std::unique_ptr<Window> OpenDesktopWindow(int width, int height, int refreshRate);

// How a window program opens its window: OpenDesktopWindow, or a headless window in tests.
// Nothing when it cannot, having said why.
using WindowOpener = std::function<std::unique_ptr<Window>(int width, int height, int refreshRate)>;

namespace detail {
extern Window* current_window;  // set and cleared only by Window itself
}

// The window drawn into by the library's drawing calls: the one opened last, while it is open.
// Inline, as the palette drawing calls ask for it at every pixel.
inline Window* CurrentWindow() {
  return detail::current_window;
}

}  // namespace platform
