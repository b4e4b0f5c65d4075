/*
 * Cuts asset names out of folder entries and command-line paths.
 */
#include "assets/asset_name.h"

#include "platform/text.h"

namespace assets {

std::string AssetNameFromEntry(const std::string& upperEntry) {
  return platform::Left(upperEntry, static_cast<int>(platform::CharCount(upperEntry)) - 4);
}

std::string AssetNameFromArgument(const std::string& argument) {
  // Turning "/" into "\" first lets one split handle both separators.
  std::string file = platform::Split(platform::ReplaceAll(argument, "/", "\\"), "\\").back();
  return platform::Split(platform::Upper(file), ".").front();
}

}  // namespace assets
