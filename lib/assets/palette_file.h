// The palette file (".D2P"): no header, 256 entries of red, green and blue bytes, entry i at
// bytes 3i, 3i + 1 and 3i + 2; 768 bytes in all. Bytes after the first 768 are not read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/bytes.h"

namespace assets {

inline constexpr size_t kPaletteFileSize = 768;

// "Palette '<path>' holds N bytes; it needs 768."
std::string ShortPaletteProblem(const std::string& path, size_t size);

// The file's bytes for a program that shows every entry; nothing, with the message for its box
// in `problem`, when the file cannot be read ("Can't open '<path>'!") or is too short.
std::optional<platform::ByteBuffer> ReadPaletteFile(const std::string& path, std::string& problem);

}  // namespace assets
