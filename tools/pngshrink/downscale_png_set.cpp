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

// The levels from the source picture; memory running out is the caller's to report.
void DownscaleFrom(const assets::LevelledAsset& asset, const std::string& source,
                   assets::BatchProblems& problems) {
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
    platform::WriteOutcome outcome =
        platform::EncodePng(target, platform::ResizeBilinear(*picture, size.width, size.height));
    if (outcome) {
      platform::PrintLine("Exported: " + target);
    } else {
      problems.ReportWriteFailure(target, outcome.reason);
    }
  }
}

}  // namespace

void DownscalePNGSet(const assets::LevelledAsset& asset, assets::BatchProblems& problems) {
  const std::string source = PicturePath(asset, asset.firstLevel);
  const platform::PathKind kind = platform::GetPathKind(source);
  if (kind == platform::PathKind::kBlocked) return problems.ReportBlockedLookUp(source);
  if (kind != platform::PathKind::kFile) {
    return platform::PrintLine("Missing: '" + source + "'. Ignoring.");
  }
  problems.Guarded(source, [&] { DownscaleFrom(asset, source, problems); });
}

}  // namespace pngshrink
