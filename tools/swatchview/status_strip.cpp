#include "status_strip.h"

#include "gfx/gfx.h"
#include "palette_names.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "platform/text.h"

namespace swatchview {
namespace {

using platform::IntToText;

std::string Rgb(const PaletteView& view, int entry) {
  const uint8_t* bytes = view.PaletteBank.data() + 3 * entry;
  return IntToText(bytes[0]) + ", " + IntToText(bytes[1]) + ", " + IntToText(bytes[2]);
}

// Level-triggered until the first success; after a failure only a fresh press tries again.
void ExportOnSpace(PaletteView& view, platform::Window& window) {
  bool space = window.KeyDown(platform::kKeySpace);
  if (!space) view.SpaceHeldSinceFailure = false;
  if (!space || view.Exported != 0 || view.SpaceHeldSinceFailure) return;
  const std::string exportName = ExportNameOf(view.PaletteFileName);
  // A retry looks at the folders afresh: the modder may have made the missing one meanwhile.
  if (view.ExportFailed) platform::ForgetFolderListings(exportName);
  gfx::ConvertResult result = GFX::TavConvertPalette(view.PalettePath, 1, exportName);
  bool written = result.written;
  view.ExportFailure = result.failure;
  view.Exported = written ? 1 : 0;
  view.ExportFailed = !written;
  view.SpaceHeldSinceFailure = !written;
}

}  // namespace

void DrawSwatchGrid(const PaletteView& view, platform::Window& window) {
  for (int i = 0; i < 256; ++i) {
    const uint8_t* bytes = view.PaletteBank.data() + 3 * i;
    window.SetColour(bytes[0], bytes[1], bytes[2]);
    window.Rect(kSwatchSize * (i % 16), kSwatchSize * (i / 16), kSwatchSize, kSwatchSize);
  }
}

std::optional<std::string> ReadOutLine(const PaletteView& view, platform::Point mouse) {
  if (mouse.y >= kGridSize) return std::nullopt;
  // Both divisions truncate toward zero, as the grid's own arithmetic does.
  int64_t entry = int64_t{mouse.x / kSwatchSize} + int64_t{mouse.y / kSwatchSize} * 16;
  if (entry < 0 || entry > 255) return std::nullopt;
  int i = static_cast<int>(entry);
  return "Index: " + IntToText(i) + " Hex Index: " + platform::Right(platform::Hex8(i), 2) +
         " RGB: " + Rgb(view, i);
}

std::string HintLine(const PaletteView& view) {
  std::string name = ExportNameOf(view.PaletteFileName);
  if (view.Exported != 0) return "Exported to: " + name;
  if (view.ExportFailed) return "Export failed: " + name + ": " + view.ExportFailure;
  return "Press Spacebar to export to PNG";
}

void Frame(PaletteView& view, platform::Window& window, platform::Timer& timer) {
  timer.Wait();
  int top = window.Height() - kStripHeight;
  window.SetColour(0, 0, 0);
  window.Rect(0, top, window.Width(), kStripHeight);
  window.SetColour(255, 255, 255);
  if (std::optional<std::string> line = ReadOutLine(view, window.Mouse())) {
    window.Text(0, top, *line);
  }
  window.Text(2, window.Height() - 14, HintLine(view));
  ExportOnSpace(view, window);
  window.Present();
}

int RunFrames(PaletteView& view, platform::Window& window, platform::Timer& timer) {
  while (!window.CloseRequested()) Frame(view, window, timer);
  return platform::kExitOk;
}

}  // namespace swatchview
