// PNG files <-> pixel buffers. Every libpng call of the pack is in png_io.cpp.
#pragma once

#include <optional>
#include <string>

#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/pixels.h"

namespace platform {

// Any colour type and bit depth: palettes, grey below 8 bits and tRNS are expanded, 16-bit
// samples reduced to 8 bits, grey with alpha held as RGBA. A file that is missing, not a PNG or
// damaged gives nothing and, when `error` is given, a short reason.
// `stamp`, when given, receives the file that was read (see WriteWholeFile).
std::optional<PixelBuffer> DecodePng(const std::string& path, std::string* error = nullptr,
                                     FileStamp* stamp = nullptr);
std::optional<PixelBuffer> DecodePngBytes(const ByteBuffer& bytes, std::string* error = nullptr);

// 8-bit, non-interlaced, zlib level 5, colour type after the buffer's format, any size PNG
// allows. Not written, with the reason, when the picture is empty, cannot be encoded or the file
// could not be written whole; `readAs` as for WriteWholeFile.
WriteOutcome EncodePng(const std::string& path, const PixelBuffer& pixels,
                       const FileStamp* readAs = nullptr);
// Written in `format` rather than the buffer's own, one row converted at a time.
WriteOutcome EncodePngAs(const std::string& path, const PixelBuffer& pixels, PixelFormat format);
std::optional<ByteBuffer> EncodePngBytes(const PixelBuffer& pixels, std::string* error = nullptr,
                                         std::optional<PixelFormat> format = std::nullopt);

}  // namespace platform
