#pragma once

#include "platform/window.h"
#include "rom_view.h"

namespace hexpeek {

// Clears the window, prints "done, OFFSET = " + ViewOffset, draws the status text and then the
// bytes (row 480 over the text's top), and presents.
void ShowScreen(RomView& view, platform::Window& window);

// After a key press: every key of the table that is down moves ViewOffset back by one screen
// and applies its change, in the table's order. True when the program is to end (Escape, or a
// close request since the last test); otherwise RowWidth is brought into 0 to the width.
bool ActOnKeys(RomView& view, platform::Window& window);

// Screens and key presses until the end; returns the exit status.
int RunScreens(RomView& view, platform::Window& window);

}  // namespace hexpeek
