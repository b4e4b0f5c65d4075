#include "swatch_records.h"

#include <cstdint>

namespace huespan {

void WriteAndDrawEntries(const platform::ByteBuffer& TMP_BANK, platform::FileWriter& DestFile,
                         platform::Window& window) {
  int32_t PaletteIndex = 0, x = 0, y = 0;
  for (int32_t z = 0; z <= 255; ++z) {
    // PaletteIndex grows by 2 an entry, so z + PaletteIndex is 3z, the entry's first byte.
    const uint8_t* entry = TMP_BANK.data() + z + PaletteIndex;
    window.SetColour(entry[0], entry[1], entry[2]);
    DestFile.PutByte(entry[0]);
    DestFile.PutByte(entry[1]);
    DestFile.PutByte(entry[2]);
    DestFile.PutByte(0);
    window.Rect(kSwatchSize * x, kSwatchSize * y, kSwatchSize, kSwatchSize);
    if (++x > 15) x = 0, ++y;
    PaletteIndex += 2;
  }
}

}  // namespace huespan
