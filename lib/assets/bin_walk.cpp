#include "assets/bin_walk.h"

#include "assets/asset_name.h"
#include "assets/pack_paths.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/text.h"

namespace assets {

BinListing OpenBinOrExit(const std::string& spelling) {
  std::optional<std::vector<std::string>> entries = platform::ListFolder(spelling);
  if (!entries) ErrorExit("Missing 'bin' directory.");
  return {std::move(*entries)};
}

std::string NamedAssetOrExit(const std::string& argument) {
  std::string name = AssetNameFromArgument(argument);
  std::string header = AssetHeaderPath(name);
  if (platform::GetPathKind(header) == platform::PathKind::kMissing) {
    ErrorExit("Header not found!: " + header);
  }
  return name;
}

void ForEachHeader(const BinListing& listing,
                   const std::function<void(const std::string&, const std::string&)>& handle) {
  for (const std::string& entry : listing.entries) {
    std::string upper = platform::Upper(entry);
    if (upper == "." || upper == "..") continue;
    if (!platform::EndsWith(upper, ".TXT")) continue;
    handle(upper, AssetNameFromEntry(upper));
  }
}

}  // namespace assets
