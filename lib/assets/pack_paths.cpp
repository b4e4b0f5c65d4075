/*
 * Builds the paths of an asset's files purely by joining strings; the disk is not consulted and
 * names are not checked. Two private helpers fix the folder shapes, one for raw files and one for
 * pictures. Raw levels and their pictures share LevelSuffix, so their names match up to the
 * extension. For palettes, PaletteStem comes first and its result feeds both palette paths.
 */
#include "assets/pack_paths.h"

#include "assets/asset_header.h"
#include "assets/level_header.h"
#include "platform/text.h"

namespace assets {
namespace {

std::string InType(const char* root, const std::string& type, const std::string& file) {
  return std::string(root) + "\\" + type + "\\" + file;
}

std::string PictureIn(PictureSpelling spelling, const std::string& type, const std::string& file) {
  return std::string(spelling.root) + "\\" + spelling.folder + "\\" + type + "\\" + file + ".PNG";
}

}  // namespace

std::string AssetHeaderPath(const std::string& name, HeaderSpelling spelling) {
  // No separator is added, so `folder` must end in its own backslash and `extension` must start
  // with its dot.
  return spelling.folder + name + spelling.extension;
}

std::string LevelHeaderPath(const char* root, const std::string& type, const std::string& name) {
  return InType(root, type, name + ".H");
}

std::string RawLevelPath(const char* root, const std::string& type, const std::string& name,
                         int level) {
  return InType(root, type, name + LevelSuffix(level) + ".D2T");
}

std::string LevelPicturePath(const std::string& type, const std::string& name, int level,
                             PictureSpelling spelling) {
  return PictureIn(spelling, type, name + LevelSuffix(level));
}

std::string RawImagePath(const std::string& type, const std::string& name) {
  return InType(kDecompile, type, name + ".D2I");
}

std::string ImagePicturePath(const std::string& type, const std::string& name) {
  return PictureIn({}, type, name);
}

std::string PaletteStem(const std::string& name, int32_t count, int32_t index) {
  // A single file ignores `index`; otherwise it is appended unchecked, so count 14 with index 2
  // gives "PLAYPAL.2".
  return count == 1 ? name : name + "." + platform::IntToText(index);
}

std::string PaletteFilePath(const std::string& stem) {
  return InType(kDecompile, kPalette, stem + ".D2P");
}

std::string PalettePicturePath(const std::string& stem, PictureSpelling spelling) {
  return PictureIn(spelling, kPalette, stem);
}

}  // namespace assets
