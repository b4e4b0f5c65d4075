/*
 * Opens the window, loads the palette and the file, then hands over to the screen loop. Each
 * failed step returns before the loop, so RunScreens starts only with a full palette and a file
 * that was read.
 */
#include "hexpeek/view_rom.h"

#include "assets/palette_file.h"
#include "gfx/current_palette.h"
#include "gfx/gfx.h"
#include "hexpeek/rom_view.h"
#include "hexpeek/screen_loop.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/program.h"
#include "platform/text.h"

namespace hexpeek {

int ViewRom(const std::vector<std::string>& args, const platform::WindowOpener& openWindow) {
  platform::SetAppTitle("Raw Rom Viewer");
  // Owned here for the whole run; RunScreens only borrows it.
  std::unique_ptr<platform::Window> window = openWindow(kWindowWidth, kWindowHeight, kRefreshRate);
  if (!window) return platform::kExitError;

  RomView view;
  // RomView starts with default paths, so with two elements the file is replaced and the palette
  // path stays.
  if (args.size() > 1) view.RomPath = args[1];
  if (args.size() > 2) view.PalettePath = args[2];

  GFX::TavLoadPalette(view.PalettePath);
  // Every byte value indexes the palette, so it must hold all 256 entries.
  size_t paletteSize = gfx::CurrentPaletteBytesOrExit().size();
  if (paletteSize < assets::kPaletteFileSize) {
    platform::ShowWarningBox(assets::ShortPaletteProblem(view.PalettePath, paletteSize));
    return platform::kExitError;
  }
  std::optional<platform::ByteBuffer> rom = platform::ReadWholeFile(view.RomPath);
  if (!rom) {
    platform::ShowWarningBox("Can't open '" + view.RomPath + "'!");
    return platform::kExitError;
  }
  // Moved, not copied, so a large file is held once; `rom` isn't used afterwards.
  view.RomBank = std::move(*rom);
  return RunScreens(view, *window);
}

int Run(const std::vector<std::string>& args, const platform::WindowOpener& openWindow) {
  return ViewRom(args, openWindow);
}

}  // namespace hexpeek
