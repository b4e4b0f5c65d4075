// The walk over the `bin` folder that the batch programs share: its entries in ascending byte
// order, upper-cased, "." and ".." skipped, each one ending in ".TXT" handed on with its asset
// name.
#pragma once

#include <functional>
#include <string>
#include <vector>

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

// `upperEntry` is the entry upper-cased ("TROO.TXT"), `name` the asset name ("TROO").
void ForEachHeader(
    const BinListing& listing,
    const std::function<void(const std::string& upperEntry, const std::string& name)>& handle);

}  // namespace assets
