/*
 * Turns a palette into a file and a swatch grid in one pass, then keeps the window open for the
 * read-out. The palette is read before the window opens, so a bad argument shows only the error
 * box. The output is committed before the first frame, so closing the window can't cost the file.
 */
#include "huespan/convert_palette.h"

#include "assets/palette_file.h"
#include "huespan/readout_strip.h"
#include "huespan/swatch_records.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/program.h"
#include "platform/swatch_grid.h"
#include "platform/timer.h"

namespace huespan {
namespace {

constexpr int kWindowWidth = platform::kSwatchGridSize;
constexpr int kWindowHeight = platform::kSwatchGridSize + kStripHeight;  // 652
constexpr int kRefreshRate = 60;
constexpr int kTicksPerSecond = 30;
// A relative name, so the file lands in the current directory, whatever folder the palette came
// from.
constexpr const char* kDestPath = "convert.pal";
constexpr const char* kErrorCaption = "Palette Viewer: ERROR";

}  // namespace

int ConvertPalette(const std::vector<std::string>& args, const platform::WindowOpener& openWindow) {
  platform::SelectD3D7BackEnd(true);
  if (args.size() < 2) {
    return platform::RefuseInBox(kErrorCaption, "Missing command line! Nothing to open!");
  }
  std::string problem;
  std::optional<platform::ByteBuffer> TMP_BANK = assets::ReadPaletteFile(args[1], problem);
  if (!TMP_BANK) return platform::RefuseInBox(kErrorCaption, problem);
  platform::SetAppTitle(args[1]);

  std::unique_ptr<platform::Window> window = openWindow(kWindowWidth, kWindowHeight, kRefreshRate);
  if (!window) return platform::kExitError;
  // Written whole only at the end, so an old "convert.pal" survives any failure.
  platform::FileWriter DestFile(kDestPath);
  window->Clear();
  platform::Timer Timer(kTicksPerSecond);
  // The grid is drawn only this once, after the Clear; the frames redraw just the strip below it.
  WriteAndDrawEntries(*TMP_BANK, DestFile, *window);
  // `written` tests false on failure and then carries the reason; the frames are skipped.
  if (platform::WriteOutcome written = DestFile.Commit(); !written) {
    return platform::RefuseInBox(
        kErrorCaption, "Can't write '" + std::string(kDestPath) + "': " + written.reason + "!");
  }
  return RunFrames(*TMP_BANK, *window, Timer);
}

int Run(const std::vector<std::string>& args, const platform::WindowOpener& openWindow) {
  return ConvertPalette(args, openWindow);
}

}  // namespace huespan
