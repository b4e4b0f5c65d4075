#include "pngshrink/downscale_png_set.h"

#include <optional>

#include "assets/level_header.h"
#include "assets/pack_paths.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/png_io.h"
#include "platform/resize.h"

namespace pngshrink {
namespace {

// The program's own spelling of the picture folder in its lines.
constexpr assets::PictureSpelling kPictureSpelling{assets::kDecompile, "PNG"};

std::string PicturePath(const assets::LevelledAsset& asset, int level) {
  return assets::LevelPicturePath(asset.type, asset.name, level, kPictureSpelling);
}

}  // namespace

void DownscalePNGSet(const assets::LevelledAsset& asset, assets::BatchProblems& problems) {
  const std::string source = PicturePath(asset, asset.firstLevel);
  if (platform::GetPathKind(source) != platform::PathKind::kFile) {
    return platform::PrintLine("Missing: '" + source + "'. Ignoring.");
  }
  std::string error;
  std::optional<platform::PixelBuffer> picture = platform::DecodePng(source, &error);
  if (!picture)
    return problems.Report("'" + source + "' cannot be decoded as a PNG: " + error + ".");
  platform::PrintLine("Downscaling: " + source);

  // Index 0 is the source itself; every further level halves the one before it.
  const auto sizes = assets::LevelSizes(picture->Width(), picture->Height());
  for (int level = asset.firstLevel + 1; level <= assets::kLevelCount; ++level) {
    const assets::LevelSize& size = sizes[level - asset.firstLevel];
    const std::string target = PicturePath(asset, level);
    if (platform::EncodePng(target, platform::ResizeBilinear(*picture, size.width, size.height))) {
      platform::PrintLine("Exported: " + target);
    } else {
      problems.ReportWriteFailure(target);
    }
  }
}

}  // namespace pngshrink
