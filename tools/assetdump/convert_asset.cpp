#include "convert_asset.h"

#include <optional>

#include "assets/asset_header.h"
#include "assets/level_header.h"
#include "gfx/gfx.h"
#include "platform/console.h"
#include "platform/text.h"

namespace {

using platform::IntToText;
using platform::PrintLine;

// The line after each picture: success, or the write failure in its place.
void ReportPicture(const gfx::ConvertResult& result, const std::string& target,
                   assets::BatchProblems& problems) {
  if (result.written) {
    PrintLine("Successfully converted to: " + target);
  } else {
    problems.ReportWriteFailure(target);
  }
}

void ConvertImage(const std::string& type, const std::string& name,
                  const assets::AssetHeader& header, const std::string& headerPath,
                  assets::BatchProblems& problems) {
  std::string source = "decompile\\" + type + "\\" + name + ".D2I";
  std::string target = "decompile\\png\\" + type + "\\" + name + ".PNG";
  PrintLine("Converting Image: " + source);
  if (header.width < 1 || header.height < 1) {
    // No picture has that size; say where the size came from rather than blame the write.
    problems.Report("'" + headerPath + "' gives the image size " + IntToText(header.width) + " x " +
                    IntToText(header.height) + "; a picture needs at least 1 x 1.");
    return;
  }
  // ConvertAsset sends only two types here, so this one test tells them apart: kImage passes 1,
  // kTransparentImage passes 0.
  int opaqueZero = type == assets::kImage ? 1 : 0;
  ReportPicture(GFX::TavConvertImage(source, header.width, header.height, opaqueZero, 1, target),
                target, problems);
}

void ConvertLevels(const std::string& type, const std::string& name,
                   assets::BatchProblems& problems) {
  std::string problem;
  std::optional<assets::LevelHeader> level =
      assets::ReadLevelHeader("decompile\\" + type + "\\" + name + ".H", problem);
  // The picture sizes come from this header, so without it no level of the asset can be converted.
  if (!level) {
    problems.Report(problem);
    return;
  }
  auto sizes = assets::LevelSizes(level->width, level->height);
  // A flat's pictures start at level 2.
  int first = type == assets::kFlat ? 2 : 1;
  // Both ends of the range count, hence the + 1: starting at 1 gives kLevelCount pictures,
  // starting at 2 gives one fewer.
  PrintLine("Converting " + IntToText(assets::kLevelCount - first + 1) + ": " + type);
  for (int k = first; k <= assets::kLevelCount; ++k) {
    std::string stem = name + assets::LevelSuffix(k);
    std::string target = "decompile\\png\\" + type + "\\" + stem + ".PNG";
    // Levels count from 1 but the array from 0. A flat starts at k = 2 and so reads sizes[1],
    // leaving sizes[0] unused.
    const assets::LevelSize& size = sizes[k - 1];
    ReportPicture(GFX::TavConvertTexture("decompile\\" + type + "\\" + stem + ".D2T", size.width,
                                         size.height, 0, 1, target),
                  target, problems);
  }
}

void ConvertPalettes(const std::string& name, int32_t count, assets::BatchProblems& problems) {
  for (int32_t i = 1; i <= count; ++i) {
    // A single palette has no number in its file name. With a count of 3 the stems are name.1,
    // name.2 and name.3; with a count of 0 or less the loop does not run and nothing is printed.
    std::string stem = count == 1 ? name : name + "." + IntToText(i);
    std::string source = "decompile\\PALETTE\\" + stem + ".D2P";
    std::string target = "decompile\\png\\PALETTE\\" + stem + ".PNG";
    PrintLine("Converting Palette: " + source);
    ReportPicture(GFX::TavConvertPalette(source, 1, target), target, problems);
  }
}

}  // namespace

int ConvertAsset(const std::string& name, assets::BatchProblems& problems) {
  std::string headerPath = "bin\\" + name + ".txt";
  std::optional<assets::AssetHeader> header = assets::ReadAssetHeader(headerPath);
  if (!header) {
    problems.Report(assets::UnreadableHeaderProblem(headerPath));
    // The result is 0 here too, so a caller learns of the failure only through `problems`.
    return 0;
  }
  const std::string& type = header->type;
  if (type == assets::kImage || type == assets::kTransparentImage) {
    ConvertImage(type, name, *header, headerPath, problems);
  } else if (type == assets::kSprite || type == assets::kTexture || type == assets::kFlat) {
    ConvertLevels(type, name, problems);
  } else if (type == assets::kPalette || type == assets::k555Palette) {
    ConvertPalettes(name, header->count, problems);
  }
  return 0;
}
