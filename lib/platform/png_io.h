// PNG files <-> pixel buffers. Every libpng call of the pack is in png_io.cpp.
#pragma once

#include <optional>
#include <string>

#include "platform/bytes.h"
#include "platform/pixels.h"

namespace platform {

// Any colour type and bit depth: palettes, grey below 8 bits and tRNS are expanded, 16-bit
// samples reduced to 8 bits, grey with alpha held as RGBA. A file that is missing, not a PNG or
// damaged gives nothing and, when `error` is given, a short reason.
std::optional<PixelBuffer> DecodePng(const std::string& path, std::string* error = nullptr);
std::optional<PixelBuffer> DecodePngBytes(const ByteBuffer& bytes, std::string* error = nullptr);

// 8-bit, non-interlaced, zlib level 5, colour type after the buffer's format. False when the
// picture is empty or the file could not be written whole.
bool EncodePng(const std::string& path, const PixelBuffer& pixels);
std::optional<ByteBuffer> EncodePngBytes(const PixelBuffer& pixels);

}  // namespace platform
