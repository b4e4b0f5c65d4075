#pragma once

#include "hexpeek/rom_view.h"
#include "platform/window.h"

namespace hexpeek {

// Clears the window, prints "done, OFFSET = " + ViewOffset (the screen's first byte), draws the
// status text and then the bytes (row 480 over the text's top), and presents.
void ShowScreen(RomView& view, platform::Window& window);

// After a key press: every key of the table that is down moves ViewOffset (left just past the
// screen by the drawing) back by one screen and applies its change, in the table's order. True
// when the program is to end (Escape, or a close request since the last test); otherwise
// RowWidth, the bytes a row, is brought into 0 to the window's width.
bool ActOnKeys(RomView& view, platform::Window& window);

// Screens and key presses until the end; returns the exit status.
int RunScreens(RomView& view, platform::Window& window);

}  // namespace hexpeek
