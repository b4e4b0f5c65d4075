// Window text in the default font: DejaVu Sans Mono (see font_file.h), at a size of
// 12 pixels a line, drawn unsmoothed so every pixel is either the colour or untouched.
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas.h"

namespace platform {

// Pixels a line of text takes, top to bottom.
int TextLineHeight();

// Sets the glyph pixels of `text` (UTF-8), its line's top-left corner at (x, y); the background
// is left as it is. False when no font could be opened, which is said once on standard error.
bool DrawText(Canvas& canvas, int x, int y, const std::string& text, uint32_t word);

}  // namespace platform
