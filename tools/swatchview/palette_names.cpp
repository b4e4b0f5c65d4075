#include "swatchview/palette_names.h"

#include "assets/pack_paths.h"
#include "platform/text.h"

namespace swatchview {
namespace {

// The program's own spelling of the export's folders.
constexpr assets::PictureSpelling kExportSpelling{"DECOMPILE", "PNG"};

}  // namespace

std::string PaletteFileNameOf(const std::string& path) {
  // A "/" left in the name would lead the export outside its folder.
  return platform::Upper(platform::Split(platform::ReplaceAll(path, "/", "\\"), "\\").back());
}

std::string ExportNameOf(const std::string& paletteFileName) {
  int kept = static_cast<int>(platform::CharCount(paletteFileName)) - 4;
  return assets::PalettePicturePath(platform::Left(paletteFileName, kept), kExportSpelling);
}

}  // namespace swatchview
