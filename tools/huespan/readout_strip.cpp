/*
 * Turns the mouse position into a palette index and prints that entry's bytes in the strip, once
 * per timer tick, until the window asks to close. The bank is read through a raw pointer, so it
 * must already hold all 256 entries.
 */
#include "readout_strip.h"

#include "platform/program.h"
#include "platform/text.h"
#include "swatch_records.h"

namespace huespan {

using platform::IntToText;

std::optional<std::string> ReadOutText(const platform::ByteBuffer& TMP_BANK,
                                       platform::Point mouse) {
  if (mouse.y >= kGridSize) return std::nullopt;
  // Both divisions truncate toward zero.
  int64_t TMP_MouseIndex = int64_t{mouse.x / kSwatchSize} + int64_t{mouse.y / kSwatchSize} * 16;
  if (TMP_MouseIndex < 0 || TMP_MouseIndex > 255) return std::nullopt;
  // x 85 and y 130 give 2 + 3 * 16 = 50, whose bytes start at 150.
  const uint8_t* entry = TMP_BANK.data() + 3 * TMP_MouseIndex;
  return "Index: " + IntToText(TMP_MouseIndex) + " RGB: " + IntToText(entry[0]) + ", " +
         IntToText(entry[1]) + ", " + IntToText(entry[2]);
}

int RunFrames(const platform::ByteBuffer& TMP_BANK, platform::Window& window,
              platform::Timer& Timer) {
  while (!window.CloseRequested()) {
    Timer.Wait();
    int top = window.Height() - kStripHeight;
    window.SetColour(0, 0, 0);
    // Blanked first, since a shorter text, or none, would leave the previous frame's characters
    // showing.
    window.Rect(0, top, window.Width(), kStripHeight);
    window.SetColour(255, 255, 255);
    if (std::optional<std::string> text = ReadOutText(TMP_BANK, window.Mouse())) {
      window.Text(0, top, *text);
    }
    window.Present();
  }
  return platform::kExitOk;
}

}  // namespace huespan
