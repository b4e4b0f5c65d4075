// "convert.pal": the palette as 256 records of four bytes, entry i at offset 4i: red, green,
// blue (bytes 3i, 3i+1, 3i+2 of the palette file), then 0. No header, no trailer: 1024 bytes.
#pragma once

#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/window.h"

namespace huespan {

constexpr int kSwatchSize = 40;

// Entries 0 to 255 in order: each one's record into DestFile and its 40 x 40 square into the
// window at (40 * (z mod 16), 40 * (z div 16)). TMP_BANK holds at least 768 bytes.
void WriteAndDrawEntries(const platform::ByteBuffer& TMP_BANK, platform::FileWriter& DestFile,
                         platform::Window& window);

}  // namespace huespan
