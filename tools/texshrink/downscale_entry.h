// The smaller raw levels of one asset, rebuilt in `recompile` from the level the modder
// edited: X2 to X8 from X1 for a sprite or texture, X3 to X8 from X2 for a flat.
#pragma once

#include "assets/batch_report.h"
#include "assets/downscale_batch.h"

namespace texshrink {

// Prints the asset's lines; what goes wrong with one file is reported through `problems`.
void DownscaleEntry(const assets::LevelledAsset& asset, assets::BatchProblems& problems);

}  // namespace texshrink
