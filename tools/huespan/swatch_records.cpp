#include "huespan/swatch_records.h"

#include <cstdint>

#include "platform/swatch_grid.h"

namespace huespan {

void WriteAndDrawEntries(const platform::ByteBuffer& TMP_BANK, platform::FileWriter& DestFile,
                         platform::Window& window) {
  // z is the entry; x and y are its column and row in the grid.
  int32_t PaletteIndex = 0, x = 0, y = 0;
  for (int32_t z = 0; z <= 255; ++z) {
    // PaletteIndex grows by 2 an entry, so z + PaletteIndex is 3z, the entry's first byte.
    const uint8_t* entry = TMP_BANK.data() + z + PaletteIndex;
    window.SetColour(entry[0], entry[1], entry[2]);
    DestFile.PutByte(entry[0]);
    DestFile.PutByte(entry[1]);
    DestFile.PutByte(entry[2]);
    DestFile.PutByte(0);
    platform::FillSwatch(window, x, y);
    if (++x > 15) x = 0, ++y;
    PaletteIndex += 2;
  }
}

}  // namespace huespan
