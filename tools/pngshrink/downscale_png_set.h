// The smaller level pictures of one asset, each resampled straight from the picture the modder
// edited: X2 to X8 from X1 for a sprite or texture, X3 to X8 from X2 for a flat.
#pragma once

#include "assets/batch_report.h"
#include "assets/downscale_batch.h"

namespace pngshrink {

// Prints the asset's lines; what goes wrong with one file is reported through `problems`.
void DownscalePNGSet(const assets::LevelledAsset& asset, assets::BatchProblems& problems);

}  // namespace pngshrink
