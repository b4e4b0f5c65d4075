// What the palette viewer works on for the whole run: the palette file's bytes as read at
// start-up (entry i is bytes 3i, 3i+1, 3i+2: red, green, blue) and the state of its one export.
#pragma once

#include <string>

#include "platform/bytes.h"
#include "platform/swatch_grid.h"

namespace swatchview {

constexpr int kStripHeight = 28;  // the read-out line, then the hint line 14 pixels lower
constexpr int kWindowWidth = platform::kSwatchGridSize;
constexpr int kWindowHeight = platform::kSwatchGridSize + kStripHeight;  // 668
constexpr int kRefreshRate = 60;
constexpr int kTicksPerSecond = 30;

struct PaletteView {
  std::string PalettePath;           // argument 1 as given; the export reads the file again from it
  platform::ByteBuffer PaletteBank;  // at least 768 bytes; only bytes 0 to 767 are read
  std::string PaletteFileName;       // upper-cased file part of the path
  int Exported = 0;                  // 1 once the export was written; never cleared
  bool ExportFailed = false;         // the last try could not write the picture
  std::string ExportFailure;         // why, in the system's or the PNG writer's words
  bool SpaceHeldSinceFailure = false;  // a retry waits for a fresh press of the space bar
};

}  // namespace swatchview
