// The walk over the `bin` folder that the batch programs share: its entries in ascending byte
// order, upper-cased, "." and ".." skipped, each one ending in ".TXT" handed on with its asset
// name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assets/batch_report.h"

namespace assets {

struct BinListing {
  std::vector<std::string> entries;
};

// Lists the folder as the program spells it ("bin\", "BIN\"); a missing folder ends the
// program through ErrorExit with "Missing 'bin' directory.".
BinListing OpenBinOrExit(const std::string& spelling = "bin\\");

// The asset a command-line argument names (AssetNameFromArgument); when its header
// "bin\<NAME>.txt" is not there, the program ends with "Header not found!: bin\<NAME>.txt".
std::string NamedAssetOrExit(const std::string& argument);

struct HeaderEntry {
  std::string upperEntry;  // the entry upper-cased ("TROO.TXT")
  std::string name;        // the asset name ("TROO")
};

// The listing's headers in order.
std::vector<HeaderEntry> HeaderEntries(const BinListing& listing);

using HeaderStep = std::function<void(const HeaderEntry& header, BatchProblems& problems)>;

// Runs `step` for every header in order, each with problems of its own that are then added to
// `problems`. The steps of several headers may run at once on worker threads
// (platform/ordered_batch.h): what they print and write comes out as in a run of one header
// after another, so a step must share no other state with the others.
void ForEachHeader(const BinListing& listing, BatchProblems& problems, const HeaderStep& step);

}  // namespace assets
