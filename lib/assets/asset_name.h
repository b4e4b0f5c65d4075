// Asset names: the upper-cased base name of a header, naming the asset's files in every
// working folder.
#pragma once

#include <string>

namespace assets {

// A `bin` listing entry, already upper-cased and ending in ".TXT", less its last four
// characters: "TROOA1.TXT" names TROOA1.
std::string AssetNameFromEntry(const std::string& upperEntry);

// A command-line argument: the text after its last "\" or "/", upper-cased, up to its first
// ".": "C:\work\bin\trooa1.txt", "trooa1" and "trooa1.x1.png" all name TROOA1.
std::string AssetNameFromArgument(const std::string& argument);

}  // namespace assets
