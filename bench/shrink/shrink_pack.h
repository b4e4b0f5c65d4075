// A generated pack for the downscaler benchmarks: sprites of 64 x 64 and 64 x 128, textures of
// 64 x 128 and flats of 64 x 64, each with its bin header, level header, edited picture under
// decompile\png and edited raw level under recompile.
#pragma once

#include <string>
#include <vector>

#include "support/pack_folder.h"

namespace shrink_bench {

struct PackAsset {
  std::string type;  // "SPRITE", "TEXTURE" or "FLAT"
  std::string name;
  int width, height;  // level 1, as the level header gives it
  int sourceLevel;    // the level the modder edits: 1, or 2 for a flat
};

std::vector<PackAsset> LayOutPack(const testing_support::PackFolder& pack, int sprites,
                                  int textures, int flats);

}  // namespace shrink_bench
