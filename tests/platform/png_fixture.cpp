/*
 * Assembles a PNG byte by byte: signature, IHDR, optional PLTE and tRNS, one IDAT and IEND.
 * Nothing compares the rows with the declared width and height, which lets a test build a file
 * whose header promises more than its data holds.
 */
#include "png_fixture.h"

#include <zlib.h>

#include <string>

namespace testing_support {
namespace {

// Most significant byte first, as PNG requires: 0x01020304 is stored as 01 02 03 04.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
  // The length counts the body alone, while the CRC below covers the four type letters and the
  // body.
  Put32(out, static_cast<uint32_t>(body.size()));
  std::vector<uint8_t> typed(type, type + 4);
  typed.insert(typed.end(), body.begin(), body.end());
  out.insert(out.end(), typed.begin(), typed.end());
  Put32(out, static_cast<uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

}  // namespace

std::vector<uint8_t> MakePng(const PngSpec& spec) {
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  Put32(ihdr, spec.width);
  Put32(ihdr, spec.height);
  ihdr.insert(ihdr.end(), {spec.bitDepth, spec.colourType, 0, 0, 0});
  Chunk(out, "IHDR", ihdr);
  if (!spec.palette.empty()) Chunk(out, "PLTE", spec.palette);
  // PNG wants tRNS after PLTE and before IDAT, so the order of these calls matters.
  if (!spec.transparency.empty()) Chunk(out, "tRNS", spec.transparency);
  std::vector<uint8_t> raw;
  for (const auto& row : spec.rows) {
    raw.push_back(0);  // filter: none
    raw.insert(raw.end(), row.begin(), row.end());
  }
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(size);
  compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
  // compressBound gave the worst case; compress has since put the real length in size.
  packed.resize(size);
  Chunk(out, "IDAT", packed);
  Chunk(out, "IEND", {});
  return out;
}

}  // namespace testing_support
