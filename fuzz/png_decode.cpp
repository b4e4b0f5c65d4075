// PNG decoding into a pixel buffer; what decodes must read back pixel by pixel and survive
// encoding and decoding again unchanged. An input that starts like a PNG file is decoded as it
// is and, when its chunk checksums are wrong, once more with them made right, so mutations reach
// past the checksum test. Any other input builds a PNG: its first bytes choose the size, colour
// type, bit depth, interlacing, palette and transparency, the rest is deflated as image data, so
// every layout is tried with data that inflates.
#include <zlib.h>

#include <string>

#include "fuzz_support.h"
#include "platform/png_io.h"

using platform::ByteBuffer;
using platform::PixelBuffer;
using platform::PixelFormat;

namespace {

uint32_t BigEndianAt(const ByteBuffer& bytes, size_t at) {
  return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 |
         bytes[at + 3];
}

// Chunks after the signature: length, type, data, CRC of type and data.
ByteBuffer WithRightChecksums(ByteBuffer bytes) {
  for (size_t at = 8; at + 12 <= bytes.size();) {
    uint32_t length = BigEndianAt(bytes, at);
    if (length > bytes.size() - at - 12) break;
    size_t end = at + 8 + length;
    uint32_t crc = static_cast<uint32_t>(crc32(0, bytes.data() + at + 4, length + 4));
    for (int k = 0; k < 4; ++k) bytes[end + k] = static_cast<uint8_t>(crc >> (24 - 8 * k));
    at = end + 4;
  }
  return bytes;
}

void PutBigEndian(ByteBuffer& out, uint32_t value) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(value >> (24 - 8 * k)));
}

void PutChunk(ByteBuffer& out, const char* type, const ByteBuffer& body) {
  PutBigEndian(out, static_cast<uint32_t>(body.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  PutBigEndian(out, static_cast<uint32_t>(crc32(0, out.data() + start, out.size() - start)));
}

ByteBuffer BuildPng(fuzz::Input& input) {
  static const uint8_t kDepths[] = {1, 2, 4, 8, 16};
  static const uint8_t kColours[] = {0, 2, 3, 4, 6};
  uint32_t width = input.InRange(1, 70), height = input.InRange(1, 70);
  uint8_t depth = kDepths[input.InRange(0, 4)], colour = kColours[input.InRange(0, 4)];
  uint8_t interlace = input.InRange(0, 1);
  int paletteEntries = input.InRange(0, 256), transparency = input.InRange(0, 256);
  ByteBuffer png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  ByteBuffer header;
  PutBigEndian(header, width);
  PutBigEndian(header, height);
  header.insert(header.end(), {depth, colour, 0, 0, interlace});
  PutChunk(png, "IHDR", header);
  if (paletteEntries > 0) PutChunk(png, "PLTE", ByteBuffer(3 * paletteEntries, 0x5A));
  if (transparency > 0) PutChunk(png, "tRNS", ByteBuffer(transparency, 0x80));
  ByteBuffer rows = input.Rest();
  uLongf packedSize = compressBound(rows.size());
  ByteBuffer packed(packedSize);
  FUZZ_CHECK(compress(packed.data(), &packedSize, rows.data(), rows.size()) == Z_OK);
  packed.resize(packedSize);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});
  return png;
}

void CheckDecode(const ByteBuffer& bytes) {
  std::string error;
  std::optional<PixelBuffer> picture = platform::DecodePngBytes(bytes, &error);
  if (!picture) {
    FUZZ_CHECK(!error.empty());
    return;
  }
  const int width = picture->Width(), height = picture->Height();
  FUZZ_CHECK(width >= 1 && height >= 1);
  FUZZ_CHECK(picture->Samples().size() ==
             static_cast<size_t>(width) * height * picture->Channels());

  // Every pixel word agrees with the samples it is made of.
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = picture->Row(y);
    for (int x = 0; x < width; ++x) {
      uint32_t word = picture->Pixel(x, y);
      const uint8_t* p = row + static_cast<size_t>(x) * picture->Channels();
      uint32_t red = (word >> 16) & 0xFF, green = (word >> 8) & 0xFF, blue = word & 0xFF;
      FUZZ_CHECK(red == p[0]);
      switch (picture->Format()) {
        case PixelFormat::kGrey:
          FUZZ_CHECK(green == p[0] && blue == p[0] && word >> 24 == 0xFF);
          break;
        case PixelFormat::kRgb:
          FUZZ_CHECK(green == p[1] && blue == p[2] && word >> 24 == 0xFF);
          break;
        case PixelFormat::kRgba:
          FUZZ_CHECK(green == p[1] && blue == p[2] && word >> 24 == p[3]);
          break;
      }
    }
  }

  std::optional<platform::ByteBuffer> encoded = platform::EncodePngBytes(*picture);
  FUZZ_CHECK(encoded.has_value());
  std::optional<PixelBuffer> again = platform::DecodePngBytes(*encoded, &error);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(again->Width() == width && again->Height() == height);
  FUZZ_CHECK(again->Format() == picture->Format());
  FUZZ_CHECK(again->Samples() == picture->Samples());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || data[0] != 0x89) {
    fuzz::Input input(data, size);
    CheckDecode(BuildPng(input));
    return 0;
  }
  ByteBuffer bytes(data, data + size);
  CheckDecode(bytes);
  ByteBuffer repaired = WithRightChecksums(bytes);
  if (repaired != bytes) CheckDecode(repaired);
  return 0;
}
