// One asset, named by its asset name, into its PNG pictures under "decompile\png", with a
// console line for the asset and one for each picture.
#pragma once

#include <string>

#include "assets/batch_report.h"

namespace assetdump {

// Reads "bin\" + name + ".txt" and converts by its type; any other type converts nothing and
// prints nothing. A picture that cannot be made or written, and an unreadable header or level
// header, go to `problems` and the rest of the asset goes on where it can. Returns 0.
int ConvertAsset(const std::string& name, assets::BatchProblems& problems);

}  // namespace assetdump
