/*
 * Starts the palette viewer and runs it to its exit status. The palette is read and checked before
 * the window opens, so a bad argument or file ends in a message box and no window appears. After
 * that the grid is drawn and the frame loop takes over.
 */
#include "view_palette.h"

#include "assets/palette_file.h"
#include "palette_names.h"
#include "palette_view.h"
#include "platform/console.h"
#include "platform/message_box.h"
#include "platform/program.h"
#include "platform/timer.h"
#include "status_strip.h"

namespace swatchview {
namespace {

int Refuse(const std::string& text) {
  platform::SetAppTitle("Palette Viewer: ERROR");
  platform::ShowWarningBox(text);
  return platform::kExitError;
}

}  // namespace

int ViewPalette(const std::vector<std::string>& args, const WindowOpener& openWindow) {
  platform::SelectD3D7BackEnd(true);
  platform::PrintBanner();
  if (args.size() < 2) return Refuse("Missing command line! Nothing to open!");

  PaletteView view;
  view.PalettePath = args[1];
  std::string problem;
  std::optional<platform::ByteBuffer> bank = assets::ReadPaletteFile(view.PalettePath, problem);
  if (!bank) return Refuse(problem);
  // Filled before anything is drawn, because the grid and the read-out index it without checking
  // its size.
  view.PaletteBank = std::move(*bank);
  platform::SetAppTitle(view.PalettePath);
  view.PaletteFileName = PaletteFileNameOf(view.PalettePath);

  std::unique_ptr<platform::Window> window = openWindow(kWindowWidth, kWindowHeight, kRefreshRate);
  if (!window) return platform::kExitError;
  window->Clear();
  platform::Timer timer(kTicksPerSecond);
  // Has to follow Clear and precede the frames, which repaint the strip alone and would never
  // bring the grid back.
  DrawSwatchGrid(view, *window);
  return RunFrames(view, *window, timer);
}

}  // namespace swatchview
