// "convert.pal": the palette as 256 records of four bytes, entry i at offset 4i: red, green,
// blue (bytes 3i, 3i+1, 3i+2 of the palette file), then 0. No header, no trailer: 1024 bytes.
#pragma once

#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/window.h"

namespace huespan {

// Entries 0 to 255 of TMP_BANK (the palette file's bytes, at least 768) in order: each one's
// record into DestFile (the writer of "convert.pal") and its swatch into the window.
void WriteAndDrawEntries(const platform::ByteBuffer& TMP_BANK, platform::FileWriter& DestFile,
                         platform::Window& window);

}  // namespace huespan
