/*
 * Converts the raw files of one asset to pictures, chosen by the type in its header. ConvertAsset
 * reads that header and hands over to the image, level or palette path, each of which works out
 * source and target names and passes the conversion itself to ConvertPicture. Failures are
 * collected in the shared BatchProblems instead of being returned, so one bad picture does not
 * keep the next from being tried.
 */
#include "assetdump/convert_asset.h"

#include <functional>
#include <optional>

#include "assets/asset_header.h"
#include "assets/level_header.h"
#include "assets/pack_paths.h"
#include "gfx/gfx.h"
#include "platform/console.h"
#include "platform/text.h"

namespace assetdump {
namespace {

using platform::IntToText;
using platform::PrintLine;

// One picture and the line after it: success, or the failure in its place. Memory running out
// is a problem of the source, and the batch goes on.
void ConvertPicture(const std::string& source, const std::string& target,
                    assets::BatchProblems& problems,
                    const std::function<gfx::ConvertResult()>& convert) {
  // The conversion has to be called inside the guarded function, or running out of memory there
  // would escape the batch. The lambdas capture by reference, so they must run before this call
  // returns.
  problems.Guarded(source, [&] {
    gfx::ConvertResult result = convert();
    if (result.written) {
      PrintLine("Successfully converted to: " + target);
    } else {
      problems.ReportWriteFailure(target, result.failure);
    }
  });
}

void ConvertImage(const std::string& type, const std::string& name,
                  const assets::AssetHeader& header, const std::string& headerPath,
                  assets::BatchProblems& problems) {
  std::string source = assets::RawImagePath(type, name);
  std::string target = assets::ImagePicturePath(type, name);
  PrintLine("Converting Image: " + source);
  if (header.width < 1 || header.height < 1) {
    // No picture has that size; say where the size came from rather than blame the write.
    problems.Report("'" + headerPath + "' gives the image size " + IntToText(header.width) + " x " +
                    IntToText(header.height) + "; a picture needs at least 1 x 1.");
    return;
  }
  // Only the plain image type keeps entry zero as a visible colour; the transparent type, the
  // other one that gets here, has it see-through.
  int opaqueZero = type == assets::kImage ? gfx::kZeroOpaque : gfx::kZeroTransparent;
  ConvertPicture(source, target, problems, [&] {
    return GFX::TavConvertImage(source, header.width, header.height, opaqueZero, gfx::kSaveFile,
                                target);
  });
}

void ConvertLevels(const std::string& type, int first, const std::string& name,
                   assets::BatchProblems& problems) {
  std::string problem;
  std::optional<assets::LevelHeader> level =
      assets::ReadLevelHeader(assets::LevelHeaderPath(assets::kDecompile, type, name), problem);
  // Without the header no level has a known size, so the whole asset is given up with a single
  // problem rather than one per level.
  if (!level) {
    problems.Report(problem);
    return;
  }
  auto sizes = assets::LevelSizes(level->width, level->height);
  // Both ends count: with 8 levels, a first level of 1 announces 8 pictures and a first level of 2
  // announces 7.
  PrintLine("Converting " + IntToText(assets::kLevelCount - first + 1) + ": " + type);
  for (int k = first; k <= assets::kLevelCount; ++k) {
    std::string target = assets::LevelPicturePath(type, name, k);
    // Levels are numbered from 1 but the sizes are stored from 0. The sizes start at X1 even when
    // first is 2, so the index depends on k alone.
    const assets::LevelSize& size = sizes[k - 1];
    const std::string source = assets::RawLevelPath(assets::kDecompile, type, name, k);
    ConvertPicture(source, target, problems, [&] {
      return GFX::TavConvertTexture(source, size.width, size.height, gfx::kZeroTransparent,
                                    gfx::kSaveFile, target);
    });
  }
}

void ConvertPalettes(const std::string& name, int32_t count, assets::BatchProblems& problems) {
  // Palettes are numbered from 1 up to and including count; a count of zero or less converts
  // nothing and reports nothing.
  for (int32_t i = 1; i <= count; ++i) {
    // The stem depends on the total as well as on the number, so the unchanged count has to be
    // passed along with i.
    std::string stem = assets::PaletteStem(name, count, i);
    std::string source = assets::PaletteFilePath(stem);
    std::string target = assets::PalettePicturePath(stem);
    PrintLine("Converting Palette: " + source);
    ConvertPicture(source, target, problems,
                   [&] { return GFX::TavConvertPalette(source, gfx::kSaveFile, target); });
  }
}

}  // namespace

int ConvertAsset(const std::string& name, assets::BatchProblems& problems) {
  std::string headerPath = assets::AssetHeaderPath(name);
  std::optional<assets::AssetHeader> header = assets::ReadAssetHeader(headerPath, problems);
  // The reader was given the problem list, so nothing is added here when it returns no header.
  if (!header) return 0;
  const std::string& type = header->type;
  if (type == assets::kImage || type == assets::kTransparentImage) {
    ConvertImage(type, name, *header, headerPath, problems);
  } else if (std::optional<int> first = assets::FirstLevel(type)) {
    ConvertLevels(type, *first, name, problems);
  } else if (type == assets::kPalette || type == assets::k555Palette) {
    ConvertPalettes(name, header->count, problems);
  }
  // The result is 0 on every path, so a caller learns of failures only from problems.
  return 0;
}

}  // namespace assetdump
