// The palette file a window program shows: read whole, and refused unless it holds all 256
// entries (768 bytes of red, green and blue), so no entry is ever read outside the data.
#pragma once

#include <optional>
#include <string>

#include "platform/bytes.h"

namespace swatchview {

constexpr size_t kPaletteBytes = 768;

// The file's bytes; nothing, with the message for the box in `problem`, when it cannot be read
// or is too short.
std::optional<platform::ByteBuffer> ReadPaletteBank(const std::string& path, std::string& problem);

}  // namespace swatchview
