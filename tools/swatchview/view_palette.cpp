/*
 * Checks the argument and the palette, then opens the window and hands over to the frame loop. One
 * PaletteView, local to ViewPalette, is filled before the window opens and passed by reference to
 * the frames, which read its bytes and change its export state. Refusals over the argument or
 * palette come before the window is opened.
 */
#include "swatchview/view_palette.h"

#include "assets/palette_file.h"
#include "platform/console.h"
#include "platform/message_box.h"
#include "platform/program.h"
#include "platform/swatch_grid.h"
#include "platform/timer.h"
#include "swatchview/palette_names.h"
#include "swatchview/palette_view.h"
#include "swatchview/status_strip.h"

namespace swatchview {
namespace {

constexpr const char* kErrorCaption = "Palette Viewer: ERROR";

}  // namespace

int ViewPalette(const std::vector<std::string>& args, const platform::WindowOpener& openWindow) {
  platform::SelectD3D7BackEnd(true);
  platform::PrintBanner();
  if (args.size() < 2) {
    return platform::RefuseInBox(kErrorCaption, "Missing command line! Nothing to open!");
  }

  PaletteView view;
  view.PalettePath = args[1];
  std::string problem;
  std::optional<platform::ByteBuffer> bank = assets::ReadPaletteFile(view.PalettePath, problem);
  if (!bank) return platform::RefuseInBox(kErrorCaption, problem);
  view.PaletteBank = std::move(*bank);
  platform::SetAppTitle(view.PalettePath);
  view.PaletteFileName = PaletteFileNameOf(view.PalettePath);

  std::unique_ptr<platform::Window> window = openWindow(kWindowWidth, kWindowHeight, kRefreshRate);
  if (!window) return platform::kExitError;
  window->Clear();
  platform::Timer timer(kTicksPerSecond);
  // Drawn once, after the clear: the frames repaint only the strip, so a grid wiped later would
  // not come back.
  platform::DrawSwatchGrid(view.PaletteBank, *window);
  return RunFrames(view, *window, timer);
}

int Run(const std::vector<std::string>& args, const platform::WindowOpener& openWindow) {
  return ViewPalette(args, openWindow);
}

}  // namespace swatchview
