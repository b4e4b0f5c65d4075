// assetdump [palette path [asset file]]: converts every asset whose header lies in "bin", or
// the one asset named by the second argument, into PNG pictures under "decompile\png".
#include <string>
#include <vector>

#include "assets/asset_name.h"
#include "assets/batch_report.h"
#include "assets/bin_walk.h"
#include "convert_asset.h"
#include "gfx/gfx.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/program.h"

namespace {

// Element 0 is the program, so fewer than two arguments means no palette was named. The default
// path is then returned without the message or the check for a missing file.
std::string ChoosePalette(const std::vector<std::string>& args) {
  if (args.size() < 2) return gfx::kDefaultPalettePath;
  const std::string& path = args[1];
  platform::PrintLine("Loading Palette: " + path);
  if (platform::GetPathKind(path) == platform::PathKind::kMissing) {
    ErrorExit("Palette not found!: " + path);
  }
  return path;
}

void ConvertOne(const std::string& argument, assets::BatchProblems& problems) {
  std::string name = assets::AssetNameFromArgument(argument);
  std::string header = "bin\\" + name + ".txt";
  // ConvertAsset would only record an unreadable header as a problem; testing here makes a
  // mistyped single asset end the run with its own message.
  if (platform::GetPathKind(header) == platform::PathKind::kMissing) {
    ErrorExit("Header not found!: " + header);
  }
  platform::PrintLine("Loading: " + header);
  ConvertAsset(name, problems);
}

void ConvertAll(const assets::BinListing& bin, assets::BatchProblems& problems) {
  assets::ForEachHeader(bin, [&](const std::string& entry, const std::string& name) {
    platform::PrintLine("Loading: " + entry);
    ConvertAsset(name, problems);
  });
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args = platform::StartUp(argc, argv);
  platform::SelectD3D7BackEnd(true);
  platform::PrintBanner();
  // The listing is opened before the arguments are looked at, though only ConvertAll uses it.
  assets::BinListing bin = assets::OpenBin();
  std::string palette = ChoosePalette(args);
  // The picture conversions take no palette argument, so the palette has to be loaded before the
  // first of them.
  GFX::TavLoadPalette(palette);
  platform::PrintLine("Converting with palette '" + palette + "'.");

  assets::BatchProblems problems;
  if (args.size() >= 3) {
    ConvertOne(args[2], problems);
  } else {
    ConvertAll(bin, problems);
  }
  // Problems from either branch meet here, and the result of Finish becomes the program's exit
  // status.
  platform::EndProgram(problems.Finish("Successfully converted all files."));
}
