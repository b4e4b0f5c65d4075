/*
 * Looks up the palette entry under the mouse anew for each frame and writes it into the strip
 * until the window is to close.
 */
#include "huespan/readout_strip.h"

#include "platform/program.h"
#include "platform/swatch_grid.h"
#include "platform/text.h"

namespace huespan {

std::optional<std::string> ReadOutText(const platform::ByteBuffer& TMP_BANK,
                                       platform::Point mouse) {
  std::optional<int> TMP_MouseIndex = platform::SwatchEntryAt(mouse);
  // An empty answer makes the frame draw no text, so the blanked strip doesn't keep an old entry.
  if (!TMP_MouseIndex) return std::nullopt;
  return "Index: " + platform::IntToText(*TMP_MouseIndex) +
         " RGB: " + platform::SwatchRgbText(TMP_BANK, *TMP_MouseIndex);
}

int RunFrames(const platform::ByteBuffer& TMP_BANK, platform::Window& window,
              platform::Timer& Timer) {
  // Tested before each frame, so a request already waiting shows none.
  while (!window.CloseRequested()) {
    platform::ShowStripFrame(window, Timer, kStripHeight, [&](int top) {
      if (std::optional<std::string> text = ReadOutText(TMP_BANK, window.Mouse())) {
        window.Text(0, top, *text);
      }
    });
  }
  return platform::kExitOk;
}

}  // namespace huespan
