#include "assets/downscale_batch.h"

#include <optional>

#include "assets/asset_header.h"
#include "assets/bin_walk.h"
#include "assets/level_header.h"
#include "platform/console.h"

namespace assets {

int RunDownscaleBatchOrExit(HeaderSpelling headerSpelling, const Downscale& downscale) {
  platform::PrintBanner();
  const BinListing listing = OpenBinOrExit("bin\\");
  BatchProblems problems;
  ForEachHeader(listing, [&](const std::string& upperEntry, const std::string& name) {
    platform::PrintLine("Checking: " + upperEntry);
    const std::string headerPath = AssetHeaderPath(name, headerSpelling);
    std::optional<AssetHeader> header;
    problems.Guarded(headerPath, [&] {
      header = ReadAssetHeader(headerPath);
      if (!header) problems.Report(UnreadableHeaderProblem(headerPath));
    });
    if (!header) return;
    if (std::optional<int> first = FirstLevel(header->type)) {
      downscale({name, header->type, *first}, problems);
    }
  });
  return problems.Finish("Successfully downscaled all X1 files.");
}

}  // namespace assets
