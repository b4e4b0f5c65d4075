// The window the drawing calls draw into, defined apart from window.cpp: the image library asks
// for it in conversions that the console programs use, and they must not link the window.
#include "platform/window.h"

namespace platform::detail {
Window* current_window = nullptr;
}
