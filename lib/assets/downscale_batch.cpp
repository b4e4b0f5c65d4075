/*
 * Walks the headers of bin, reads each one and hands those whose type has a first level to
 * downscale; the problems gathered on the way decide the closing line and the exit status.
 */
#include "assets/downscale_batch.h"

#include <optional>

#include "assets/asset_header.h"
#include "assets/bin_walk.h"
#include "assets/level_header.h"
#include "platform/console.h"

namespace assets {

int RunDownscaleBatchOrExit(HeaderSpelling headerSpelling, const Downscale& downscale) {
  platform::PrintBanner();
  const BinListing listing = OpenBinOrExit();
  BatchProblems problems;
  ForEachHeader(listing, problems, [&](const HeaderEntry& entry, BatchProblems& found) {
    platform::PrintLine("Checking: " + entry.upperEntry);
    const std::string headerPath = AssetHeaderPath(entry.name, headerSpelling);
    std::optional<AssetHeader> header = ReadAssetHeader(headerPath, found);
    // ReadAssetHeader has already reported the failure to found, so only this header is dropped.
    if (!header) return;
    if (std::optional<int> first = FirstLevel(header->type)) {
      downscale({entry.name, header->type, *first}, found);
    }
  });
  return problems.Finish("Successfully downscaled all X1 files.");
}

}  // namespace assets
