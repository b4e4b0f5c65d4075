// canvasfit: puts edited sprite pictures back onto the canvas size of their level headers,
// for every sprite header in `bin` or for the one sprite named by the second argument.
#include <string>
#include <vector>

#include "assets/asset_name.h"
#include "assets/batch_report.h"
#include "assets/bin_walk.h"
#include "centered_sprites.h"
#include "gfx/gfx.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/program.h"
#include "resize_sprite_canvas.h"

int main(int argc, char** argv) {
  std::vector<std::string> args = platform::StartUp(argc, argv);
  platform::SelectD3D7BackEnd(false);
  platform::PrintBanner();
  assets::BinListing bin = assets::OpenBinOrExit("bin\\");
  LoadCenteredList();

  assets::BatchProblems problems;
  if (args.size() >= 3) {
    std::string name = assets::AssetNameFromArgument(args[2]);
    std::string header = "bin\\" + name + ".txt";
    if (platform::GetPathKind(header) == platform::PathKind::kMissing) {
      ErrorExit("Header not found!: " + header);
    }
    ResizeSpriteCanvas(name, problems);
  } else {
    assets::ForEachHeader(bin, [&](const std::string&, const std::string& name) {
      ResizeSpriteCanvas(name, problems);
    });
  }
  return problems.Finish("Successfully converted all files.");
}
