/*
 * Fits one named sprite or walks the headers of `bin`. The centred list is loaded first because
 * ResizeSpriteCanvas looks names up in it, and one BatchProblems gathers the failures for Finish.
 */
#include "canvasfit/run.h"

#include "assets/batch_report.h"
#include "assets/bin_walk.h"
#include "canvasfit/centered_sprites.h"
#include "canvasfit/resize_sprite_canvas.h"
#include "platform/console.h"
#include "platform/program.h"

namespace canvasfit {

int Run(const std::vector<std::string>& args) {
  platform::SelectD3D7BackEnd(false);
  platform::PrintBanner();
  assets::BinListing bin = assets::OpenBinOrExit();
  LoadCenteredListOrExit();

  assets::BatchProblems problems;
  // args[1] has no effect here: three elements pick the sprite in args[2], two still walk `bin`.
  if (args.size() >= 3) {
    ResizeSpriteCanvas(assets::NamedAssetOrExit(args[2]), problems);
  } else {
    assets::ForEachHeader(bin, problems,
                          [](const assets::HeaderEntry& entry, assets::BatchProblems& found) {
                            ResizeSpriteCanvas(entry.name, found);
                          });
  }
  return problems.Finish("Successfully converted all files.");
}

}  // namespace canvasfit
