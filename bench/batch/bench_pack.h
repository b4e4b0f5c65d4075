// A generated pack folder of sprites, textures and flats with sprite-like art, and the list of
// pictures assetdump makes from it, so the floor can write the same pixels; every asset's first
// level is also under recompile, for texshrink.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/pixels.h"

namespace bench {

struct Picture {
  std::filesystem::path raw;  // the raw level, column by column
  std::string floorName;      // file name for the floor's copy
  int width, height;
};

struct BenchPack {
  std::filesystem::path root;
  std::vector<uint8_t> palette;
  std::vector<Picture> pictures;
  std::vector<std::filesystem::path> builtLevels;  // the raw levels texshrink writes
};

// Lays out `root` with the programs (copied from `packDir`), the working folders, the default
// palette and the assets.
BenchPack MakePack(const std::filesystem::path& root, const std::string& packDir,
                   const std::vector<std::string>& programs, int sprites, int textures, int flats);

// The bytes of `p`'s raw level, and the picture assetdump makes of them: palette colours, index
// 0 transparent.
std::vector<uint8_t> RawOf(const Picture& p);
platform::PixelBuffer PixelsOf(const BenchPack& pack, const Picture& p,
                               const std::vector<uint8_t>& raw);

// Empties the picture folders under decompile/png and the floor folder.
void ClearOutputs(const BenchPack& pack);
// Removes the raw levels texshrink writes.
void ClearBuiltLevels(const BenchPack& pack);

}  // namespace bench
