// The frame the two level downscalers share: the banner, the `bin` listing, a "Checking: "
// line and one asset at a time, then "Successfully downscaled all X1 files." or the count of
// problems.
#pragma once

#include <functional>
#include <string>

#include "assets/batch_report.h"

namespace assets {

// Returns the exit status (0, or 1 after any problem).
int RunDownscaleBatch(
    const std::function<void(const std::string& name, BatchProblems& problems)>& downscale);

}  // namespace assets
