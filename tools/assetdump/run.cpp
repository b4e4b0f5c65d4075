/*
 * Loads one palette for the whole run, then sends either a single named asset or the headers of
 * the listing through ConvertAsset. Both paths fill the same BatchProblems, whose Finish gives the
 * exit status.
 */
#include "assetdump/run.h"

#include "assetdump/convert_asset.h"
#include "assets/asset_name.h"
#include "assets/batch_report.h"
#include "assets/bin_walk.h"
#include "assets/pack_paths.h"
#include "gfx/gfx.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/program.h"

namespace assetdump {
namespace {

// Element 0 is the program, so a size below 2 means no palette was named: the default path goes
// back without the console line or the look-up. Only kMissing is refused here; a path of another
// kind goes on to TavLoadPalette.
std::string ChoosePaletteOrExit(const std::vector<std::string>& args) {
  if (args.size() < 2) return gfx::kDefaultPalettePath;
  const std::string& path = args[1];
  platform::PrintLine("Loading Palette: " + path);
  if (platform::GetPathKind(path) == platform::PathKind::kMissing) {
    ErrorExit("Palette not found!: " + path);
  }
  return path;
}

void ConvertOneOrExit(const std::string& argument, assets::BatchProblems& problems) {
  std::string name = assets::NamedAssetOrExit(argument);
  platform::PrintLine("Loading: " + assets::AssetHeaderPath(name));
  ConvertAsset(name, problems);
}

void ConvertAll(const assets::BinListing& bin, assets::BatchProblems& problems) {
  assets::ForEachHeader(bin, problems,
                        [](const assets::HeaderEntry& entry, assets::BatchProblems& found) {
                          platform::PrintLine("Loading: " + entry.upperEntry);
                          ConvertAsset(entry.name, found);
                        });
}

}  // namespace

int Run(const std::vector<std::string>& args) {
  platform::SelectD3D7BackEnd(true);
  platform::PrintBanner();
  assets::BinListing bin = assets::OpenBinOrExit();
  std::string palette = ChoosePaletteOrExit(args);
  GFX::TavLoadPalette(palette);
  platform::PrintLine("Converting with palette '" + palette + "'.");

  assets::BatchProblems problems;
  // [program, palette, asset] has size 3, so a single asset can only be named after a palette
  // path.
  if (args.size() >= 3) {
    ConvertOneOrExit(args[2], problems);
  } else {
    ConvertAll(bin, problems);
  }
  return problems.Finish("Successfully converted all files.");
}

}  // namespace assetdump
