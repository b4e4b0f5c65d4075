#include "convert_palette.h"

#include "assets/palette_file.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/program.h"
#include "platform/timer.h"
#include "readout_strip.h"
#include "swatch_records.h"

namespace huespan {
namespace {

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 652;
constexpr int kRefreshRate = 60;
constexpr int kTicksPerSecond = 30;
constexpr const char* kDestPath = "convert.pal";

int Refuse(const std::string& text) {
  platform::SetAppTitle("Palette Viewer: ERROR");
  platform::ShowWarningBox(text);
  return platform::kExitError;
}

}  // namespace

int ConvertPalette(const std::vector<std::string>& args, const WindowOpener& openWindow) {
  platform::SelectD3D7BackEnd(true);
  if (args.size() < 2) return Refuse("Missing command line! Nothing to open!");
  std::string problem;
  std::optional<platform::ByteBuffer> TMP_BANK = assets::ReadPaletteFile(args[1], problem);
  if (!TMP_BANK) return Refuse(problem);
  platform::SetAppTitle(args[1]);

  std::unique_ptr<platform::Window> window = openWindow(kWindowWidth, kWindowHeight, kRefreshRate);
  if (!window) return platform::kExitError;
  // Written whole only at the end, so an old "convert.pal" survives any failure.
  platform::FileWriter DestFile(kDestPath);
  window->Clear();
  platform::Timer Timer(kTicksPerSecond);
  WriteAndDrawEntries(*TMP_BANK, DestFile, *window);
  if (platform::WriteOutcome written = DestFile.Commit(); !written) {
    return Refuse("Can't write '" + std::string(kDestPath) + "': " + written.reason + "!");
  }
  return RunFrames(*TMP_BANK, *window, Timer);
}

}  // namespace huespan
