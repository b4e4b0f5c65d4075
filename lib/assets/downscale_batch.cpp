/*
 * Runs the caller's downscale step on each header found, with one problem counter for the whole
 * run.
 */
#include "assets/downscale_batch.h"

#include "assets/bin_walk.h"
#include "platform/console.h"

namespace assets {

int RunDownscaleBatch(
    const std::function<void(const std::string& name, BatchProblems& problems)>& downscale) {
  platform::PrintBanner();
  const BinListing listing = OpenBin("bin\\");
  BatchProblems problems;
  ForEachHeader(listing, [&](const std::string& upperEntry, const std::string& name) {
    platform::PrintLine("Checking: " + upperEntry);
    // The step returns nothing, so its failures reach the exit status only through problems.
    downscale(name, problems);
  });
  return problems.Finish("Successfully downscaled all X1 files.");
}

}  // namespace assets
