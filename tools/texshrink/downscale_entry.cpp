/*
 * Works out which raw level of one asset is the edited source and derives the smaller levels below
 * it. The asset header gives the type, which picks the source level and where the level header is
 * looked for; the level header gives the sizes that set how many bytes are read and written. Every
 * target is decimated straight from the source bytes held in memory, so no level depends on one
 * built before it.
 */
#include "downscale_entry.h"

#include "assets/asset_header.h"
#include "assets/level_header.h"
#include "decimate_level.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

using platform::IntToText;
using platform::PathKind;

std::string ShortSource(const std::string& source, size_t length, int level,
                        std::optional<uint64_t> needed) {
  return "'" + source + "' holds " + IntToText(static_cast<int64_t>(length)) + " bytes; level X" +
         IntToText(level) + " needs " +
         (needed ? std::to_string(*needed) : std::string("more than can be counted")) + ".";
}

}  // namespace

void DownscaleEntry(const std::string& name, assets::BatchProblems& problems) {
  const std::string headerPath = "BIN\\" + name + ".TXT";
  std::optional<assets::AssetHeader> header = assets::ReadAssetHeader(headerPath);
  if (!header) return problems.Report(assets::UnreadableHeaderProblem(headerPath));
  const std::string& type = header->type;
  const bool flat = type == assets::kFlat;
  // Other asset types are passed over without a line or a problem.
  if (!flat && type != assets::kSprite && type != assets::kTexture) return;

  // A flat's pictures start at level 2, and its level header always lies under decompile.
  const int sourceLevel = flat ? 2 : 1;
  const std::string base = type + "\\" + name;
  std::string levelHeaderPath = "decompile\\" + base + ".H";
  if (!flat && platform::GetPathKind("recompile\\" + base + ".H") != PathKind::kMissing) {
    levelHeaderPath = "recompile\\" + base + ".H";
  }
  std::string problem;
  std::optional<assets::LevelHeader> levelHeader =
      assets::ReadLevelHeader(levelHeaderPath, problem);
  // A sprite's sizes are taken before its source is looked at, a flat's after.
  if (!flat && !levelHeader) return problems.Report(problem);

  const std::string source = "recompile\\" + base + assets::LevelSuffix(sourceLevel) + ".D2T";
  if (platform::GetPathKind(source) != PathKind::kFile) {
    return platform::PrintLine("Missing: '" + source + "'. Ignoring.");
  }
  // Only a flat can get here without a level header; the text kept in `problem` is reported now
  // that its source is known to exist.
  if (!levelHeader) return problems.Report(problem);
  std::optional<platform::ByteBuffer> bytes = platform::ReadWholeFile(source);
  if (!bytes) return problems.Report("Source level '" + source + "' cannot be read.");
  platform::PrintLine("Downscaling: " + source);

  const auto sizes = assets::LevelSizes(levelHeader->width, levelHeader->height);
  const int32_t sourceHeight = sizes[sourceLevel - 1].height;
  for (int level = sourceLevel + 1; level <= assets::kLevelCount; ++level) {
    // The factor doubles per level below the source: level 3 is 4 from source level 1, but 2 from
    // a flat's level 2.
    const int32_t factor = int32_t{1} << (level - sourceLevel);
    const assets::LevelSize& size = sizes[level - 1];
    const std::string target = "recompile\\" + base + assets::LevelSuffix(level) + ".D2T";
    std::optional<platform::ByteBuffer> built =
        DecimateLevel(*bytes, sourceHeight, factor, size.width, size.height);
    // A failed level does not end the loop. For example, a 2 x 2 target at factor 2 from 4 rows
    // needs 2 * 3 + 1 * 1 * 4 + 1 = 11 bytes.
    if (!built) {
      problems.Report(
          ShortSource(source, bytes->size(), level,
                      DecimationSourceLength(sourceHeight, factor, size.width, size.height)));
    } else if (platform::WriteWholeFile(target, *built)) {
      platform::PrintLine("Exported: " + target);
    } else {
      problems.ReportWriteFailure(target);
    }
  }
}
