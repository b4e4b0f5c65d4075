#include "texshrink/downscale_entry.h"

#include <optional>

#include "assets/asset_header.h"
#include "assets/level_header.h"
#include "assets/pack_paths.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/text.h"
#include "texshrink/decimate_level.h"

namespace texshrink {
namespace {

using assets::kRecompile;
using platform::IntToText;
using platform::PathKind;

// A flat's level header always lies under decompile; a sprite's or a texture's under recompile
// when the modder put one there.
std::string LevelHeaderPathFor(const assets::LevelledAsset& asset) {
  const std::string edited = assets::LevelHeaderPath(kRecompile, asset.type, asset.name);
  if (asset.type != assets::kFlat && platform::GetPathKind(edited) != PathKind::kMissing) {
    return edited;
  }
  return assets::LevelHeaderPath(assets::kDecompile, asset.type, asset.name);
}

// The bytes of the edited level, or nothing once the failure is reported.
std::optional<platform::ByteBuffer> LoadSourceLevel(const std::string& source,
                                                    assets::BatchProblems& problems) {
  std::optional<platform::ByteBuffer> bytes = platform::ReadWholeFile(source);
  if (!bytes) {
    problems.Report("Source level '" + source + "' cannot be read.");
    return std::nullopt;
  }
  platform::PrintLine("Downscaling: " + source);
  return bytes;
}

std::string ShortSource(const std::string& source, size_t length, int level,
                        std::optional<uint64_t> needed) {
  return "'" + source + "' holds " + IntToText(static_cast<int64_t>(length)) + " bytes; level X" +
         IntToText(level) + " needs " +
         (needed ? std::to_string(*needed) : std::string("more than can be counted")) + ".";
}

// Every level after the first, each decimated from the source and written over the old one.
void BuildLevels(const assets::LevelledAsset& asset, const assets::LevelHeader& sizesOfLevel1,
                 const std::string& source, const platform::ByteBuffer& bytes,
                 assets::BatchProblems& problems) {
  const auto sizes = assets::LevelSizes(sizesOfLevel1.width, sizesOfLevel1.height);
  const int32_t sourceHeight = sizes[asset.firstLevel - 1].height;
  for (int level = asset.firstLevel + 1; level <= assets::kLevelCount; ++level) {
    const int32_t factor = int32_t{1} << (level - asset.firstLevel);
    const assets::LevelSize& size = sizes[level - 1];
    const std::string target = assets::RawLevelPath(kRecompile, asset.type, asset.name, level);
    std::optional<platform::ByteBuffer> built =
        DecimateLevel(bytes, sourceHeight, factor, size.width, size.height);
    if (!built) {
      problems.Report(
          ShortSource(source, bytes.size(), level,
                      DecimationSourceLength(sourceHeight, factor, size.width, size.height)));
    } else if (platform::WriteOutcome outcome = platform::WriteWholeFile(target, *built)) {
      platform::PrintLine("Exported: " + target);
    } else {
      problems.ReportWriteFailure(target, outcome.reason);
    }
  }
}

}  // namespace

void DownscaleEntry(const assets::LevelledAsset& asset, assets::BatchProblems& problems) {
  std::string headerProblem;
  std::optional<assets::LevelHeader> levelHeader =
      assets::ReadLevelHeader(LevelHeaderPathFor(asset), headerProblem);
  const std::string source =
      assets::RawLevelPath(kRecompile, asset.type, asset.name, asset.firstLevel);
  // The order of the lines: a sprite's or texture's level header is reported before its source
  // is looked for, a flat's only once its source is there.
  const bool flat = asset.type == assets::kFlat;
  if (!flat && !levelHeader) return problems.Report(headerProblem);
  const PathKind kind = platform::GetPathKind(source);
  if (kind == PathKind::kBlocked) return problems.ReportBlockedLookUp(source);
  if (kind != PathKind::kFile) {
    return platform::PrintLine("Missing: '" + source + "'. Ignoring.");
  }
  if (!levelHeader) return problems.Report(headerProblem);
  problems.Guarded(source, [&] {
    if (std::optional<platform::ByteBuffer> bytes = LoadSourceLevel(source, problems)) {
      BuildLevels(asset, *levelHeader, source, *bytes, problems);
    }
  });
}

}  // namespace texshrink
