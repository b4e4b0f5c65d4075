// The frame the two level downscalers share: the banner, the `bin` listing, a "Checking: "
// line per header, the header read and its type filtered, then "Successfully downscaled all X1
// files." or the count of problems.
#pragma once

#include <functional>
#include <string>

#include "assets/batch_report.h"
#include "assets/pack_paths.h"

namespace assets {

// An asset whose type has levels, with the level its smaller levels are built from.
struct LevelledAsset {
  std::string name;
  std::string type;
  int firstLevel = 1;
};

using Downscale = std::function<void(const LevelledAsset& asset, BatchProblems& problems)>;

// Hands `downscale` every asset of `bin` whose type has levels; a header that cannot be read is
// a problem, spelled in the program's own `headerSpelling`. Returns the exit status (0, or 1
// after any problem); a missing `bin` ends the program.
int RunDownscaleBatchOrExit(HeaderSpelling headerSpelling, const Downscale& downscale);

}  // namespace assets
