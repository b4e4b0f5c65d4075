/*
 * Runs the viewer's frame loop and drives its single export. Each frame draws the read-out and the
 * hint from the PaletteView, then lets ExportOnSpace change the export state, so an outcome first
 * shows in the hint of the next frame. Exported stops further exports and, with ExportFailed,
 * picks the hint.
 */
#include "swatchview/status_strip.h"

#include "gfx/gfx.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "platform/swatch_grid.h"
#include "platform/text.h"
#include "swatchview/palette_names.h"

namespace swatchview {
namespace {

// Level-triggered until the first success; after a failure only a fresh press tries again.
void ExportOnSpace(PaletteView& view, platform::Window& window) {
  bool space = window.KeyDown(platform::kKeySpace);
  if (!space) view.SpaceHeldSinceFailure = false;
  // After a failure SpaceHeldSinceFailure blocks every frame until one finds the bar up; the next
  // press then tries again. Without it a held bar would retry on each frame.
  if (!space || view.Exported != 0 || view.SpaceHeldSinceFailure) return;
  const std::string exportName = ExportNameOf(view.PaletteFileName);
  // A retry looks at the folders afresh: the modder may have made the missing one meanwhile.
  if (view.ExportFailed) platform::ForgetFolderListings(exportName);
  gfx::ConvertResult result = GFX::TavConvertPalette(view.PalettePath, gfx::kSaveFile, exportName);
  bool written = result.written;
  view.ExportFailure = result.failure;
  view.Exported = written ? 1 : 0;
  view.ExportFailed = !written;
  view.SpaceHeldSinceFailure = !written;
}

}  // namespace

std::optional<std::string> ReadOutLine(const PaletteView& view, platform::Point mouse) {
  std::optional<int> entry = platform::SwatchEntryAt(mouse);
  if (!entry) return std::nullopt;
  // Entries end at 255, which is FF, so the last two hex digits lose nothing.
  return "Index: " + platform::IntToText(*entry) +
         " Hex Index: " + platform::Right(platform::Hex8(*entry), 2) +
         " RGB: " + platform::SwatchRgbText(view.PaletteBank, *entry);
}

std::string HintLine(const PaletteView& view) {
  std::string name = ExportNameOf(view.PaletteFileName);
  if (view.Exported != 0) return "Exported to: " + name;
  if (view.ExportFailed) return "Export failed: " + name + ": " + view.ExportFailure;
  return "Press Spacebar to export to PNG";
}

void Frame(PaletteView& view, platform::Window& window, platform::Timer& timer) {
  platform::ShowStripFrame(window, timer, kStripHeight, [&](int top) {
    if (std::optional<std::string> line = ReadOutLine(view, window.Mouse())) {
      window.Text(0, top, *line);
    }
    window.Text(2, window.Height() - 14, HintLine(view));
    ExportOnSpace(view, window);
  });
}

// The close request is looked at only between frames, so a frame under way, its export included,
// is finished first.
int RunFrames(PaletteView& view, platform::Window& window, platform::Timer& timer) {
  while (!window.CloseRequested()) Frame(view, window, timer);
  return platform::kExitOk;
}

}  // namespace swatchview
