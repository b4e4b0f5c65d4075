// The names the palette viewer takes from its argument.
#pragma once

#include <string>

namespace swatchview {

// The text after the last "\" or "/" of the path, upper-cased: "decompile\PALETTE\x.d2p" and
// "pal/x.d2p" both give X.D2P.
std::string PaletteFileNameOf(const std::string& path);

// "DECOMPILE\PNG\PALETTE\" + the name less its last four characters (whatever they are) +
// ".PNG".
std::string ExportNameOf(const std::string& paletteFileName);

}  // namespace swatchview
