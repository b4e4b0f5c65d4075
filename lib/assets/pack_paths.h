// Where an asset's files lie in the working folders, spelled with "\" as the programs print
// them:
//   bin\<NAME>.txt                          the asset header
//   <root>\<TYPE>\<NAME>.H                  the level header (root: decompile or recompile)
//   <root>\<TYPE>\<NAME>.X<k>.D2T           raw level k
//   decompile\png\<TYPE>\<NAME>.X<k>.PNG    the picture of level k
//   decompile\<TYPE>\<NAME>.D2I             a raw image; decompile\png\<TYPE>\<NAME>.PNG its
//   picture decompile\PALETTE\<STEM>.D2P            a palette file;
//   decompile\png\PALETTE\<STEM>.PNG its picture
// The file layer matches names without regard to case, so a program may spell a folder or an
// extension in its own letter case; the spelling only shows in its messages.
#pragma once

#include <cstdint>
#include <string>

namespace assets {

inline constexpr const char* kDecompile = "decompile";
inline constexpr const char* kRecompile = "recompile";

// How a program spells the header folder and extension: "bin\" and ".txt" by default.
struct HeaderSpelling {
  const char* folder = "bin\\";
  const char* extension = ".txt";
};

// How a program spells the folders of the pictures: "decompile\png\" by default.
struct PictureSpelling {
  const char* root = kDecompile;
  const char* folder = "png";
};

std::string AssetHeaderPath(const std::string& name, HeaderSpelling spelling = {});

std::string LevelHeaderPath(const char* root, const std::string& type, const std::string& name);
std::string RawLevelPath(const char* root, const std::string& type, const std::string& name,
                         int level);
std::string LevelPicturePath(const std::string& type, const std::string& name, int level,
                             PictureSpelling spelling = {});

std::string RawImagePath(const std::string& type, const std::string& name);
std::string ImagePicturePath(const std::string& type, const std::string& name);

// Palette file `index` of `count`: the asset name alone when there is one file, else
// "<NAME>.<index>" (PLAYPAL.1 ... PLAYPAL.14).
std::string PaletteStem(const std::string& name, int32_t count, int32_t index);
std::string PaletteFilePath(const std::string& stem);
std::string PalettePicturePath(const std::string& stem, PictureSpelling spelling = {});

}  // namespace assets
