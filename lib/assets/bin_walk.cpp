/*
 * Turns a folder listing into upper-cased header entries and runs a step over each. Every step
 * reports into a slot of its own, and the slots are then summed into the caller's problems, header
 * by header.
 */
#include "assets/bin_walk.h"

#include "assets/asset_name.h"
#include "assets/pack_paths.h"
#include "platform/files.h"
#include "platform/ordered_batch.h"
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
  // A folder or an unreadable file passes this test; only a missing header ends the program here.
  if (platform::GetPathKind(header) == platform::PathKind::kMissing) {
    ErrorExit("Header not found!: " + header);
  }
  return name;
}

std::vector<HeaderEntry> HeaderEntries(const BinListing& listing) {
  std::vector<HeaderEntry> headers;
  headers.reserve(listing.entries.size());
  for (const std::string& entry : listing.entries) {
    std::string upper = platform::Upper(entry);
    if (upper == "." || upper == "..") continue;
    if (!platform::EndsWith(upper, ".TXT")) continue;
    // Taken before upper is moved from on the next line.
    std::string name = AssetNameFromEntry(upper);
    headers.push_back({std::move(upper), std::move(name)});
  }
  return headers;
}

void ForEachHeader(const BinListing& listing, BatchProblems& problems, const HeaderStep& step) {
  const std::vector<HeaderEntry> headers = HeaderEntries(listing);
  std::vector<BatchProblems> found(headers.size());
  platform::RunInOrder(
      headers.size(),
      [&](size_t i) {
        // Without this reset, a header with one problem whose step ran twice would count as two.
        found[i] = BatchProblems();  // a step may run again
        step(headers[i], found[i]);
      },
      [&](size_t i) { problems.Add(found[i]); });
}

}  // namespace assets
