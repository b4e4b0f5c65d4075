#include "swatchview/palette_names.h"

#include "platform/text.h"

namespace swatchview {

std::string PaletteFileNameOf(const std::string& path) {
  // A "/" left in the name would lead the export outside its folder.
  return platform::Upper(platform::Split(platform::ReplaceAll(path, "/", "\\"), "\\").back());
}

std::string ExportNameOf(const std::string& paletteFileName) {
  int kept = static_cast<int>(platform::CharCount(paletteFileName)) - 4;
  return "DECOMPILE\\PNG\\PALETTE\\" + platform::Left(paletteFileName, kept) + ".PNG";
}

}  // namespace swatchview
