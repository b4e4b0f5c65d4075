/*
 * Lists a folder once, then hands its headers to a callback; files added during the walk do not
 * join it.
 */
#include "assets/bin_walk.h"

#include "assets/asset_name.h"
#include "gfx/gfx.h"
#include "platform/files.h"
#include "platform/text.h"

namespace assets {

BinListing OpenBin(const std::string& spelling) {
  std::optional<std::vector<std::string>> entries = platform::ListFolder(spelling);
  if (!entries) ErrorExit("Missing 'bin' directory.");
  return {std::move(*entries)};
}

void ForEachHeader(const BinListing& listing,
                   const std::function<void(const std::string&, const std::string&)>& handle) {
  for (const std::string& entry : listing.entries) {
    std::string upper = platform::Upper(entry);
    if (upper == "." || upper == "..") continue;
    // Tested on the upper-cased entry, so "troo.txt" passes too, and the four characters cut next
    // are known to be there.
    if (!platform::EndsWith(upper, ".TXT")) continue;
    handle(upper, AssetNameFromEntry(upper));
  }
}

}  // namespace assets
