/*
 * Rebuilds the smaller level pictures of one asset from its source picture. The asset's header
 * gives the type, the type gives the level to start from, and each further level is resized and
 * written. Unreadable headers, undecodable pictures and failed writes go to the batch's problems,
 * while a missing picture is only mentioned on the console.
 */
#include "downscale_png_set.h"

#include "assets/asset_header.h"
#include "assets/level_header.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/png_io.h"
#include "platform/resize.h"

namespace {

std::string PicturePath(const std::string& type, const std::string& name, int level) {
  return "decompile\\PNG\\" + type + "\\" + name + assets::LevelSuffix(level) + ".PNG";
}

}  // namespace

void DownscalePNGSet(const std::string& name, assets::BatchProblems& problems) {
  const std::string headerPath = "bin\\" + name + ".txt";
  std::optional<assets::AssetHeader> header = assets::ReadAssetHeader(headerPath);
  if (!header) return problems.Report(assets::UnreadableHeaderProblem(headerPath));
  const std::string& type = header->type;
  int sourceLevel = 0;
  if (type == assets::kFlat) {
    sourceLevel = 2;  // a flat's pictures start at level 2
  } else if (type == assets::kSprite || type == assets::kTexture) {
    sourceLevel = 1;
  } else {
    // Other types are passed over without a message and do not count as a problem.
    return;
  }

  const std::string source = PicturePath(type, name, sourceLevel);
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
  for (int level = sourceLevel + 1; level <= assets::kLevelCount; ++level) {
    // At level 3 a sprite takes sizes[2], two halvings down, but a flat takes sizes[1], because
    // its source is already level 2.
    const assets::LevelSize& size = sizes[level - sourceLevel];
    const std::string target = PicturePath(type, name, level);
    // Each level is resized from the decoded source, not from the level before, so resampling
    // losses do not add up.
    if (platform::EncodePng(target, platform::ResizeBilinear(*picture, size.width, size.height))) {
      platform::PrintLine("Exported: " + target);
    } else {
      // A failed write does not end the loop; the remaining levels are still tried.
      problems.ReportWriteFailure(target);
    }
  }
}
