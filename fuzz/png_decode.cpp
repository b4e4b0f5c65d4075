// PNG decoding into a pixel buffer; what decodes must read back pixel by pixel and survive
// encoding and decoding again unchanged. An input that starts like a PNG file is decoded as it
// is and, when its chunk checksums are wrong, once more with them made right, so mutations reach
// past the checksum test. Any other input builds a valid PNG, which must decode: its first bytes
// choose the size, colour type, bit depth, interlacing, palette and transparency, the rest gives
// the rows, so every layout is tried with data that inflates.
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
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

// Every colour type with every bit depth it allows, and its samples a pixel.
struct Layout {
  uint8_t colour, depth, samples;
};
constexpr Layout kLayouts[] = {{0, 1, 1}, {0, 2, 1},  {0, 4, 1},  {0, 8, 1}, {0, 16, 1},
                               {2, 8, 3}, {2, 16, 3}, {3, 1, 1},  {3, 2, 1}, {3, 4, 1},
                               {3, 8, 1}, {4, 8, 2},  {4, 16, 2}, {6, 8, 4}, {6, 16, 4}};

// First column, first row, column step and row step: the seven passes of Adam7, then the one
// pass of a picture that is not interlaced.
constexpr uint32_t kPasses[8][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                    {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}, {0, 0, 1, 1}};

struct BuiltPng {
  ByteBuffer bytes;
  uint32_t width, height;
  PixelFormat format;  // what decoding must give
};

// A valid PNG of the layout, size, palette and transparency the input's first bytes choose;
// the rest of the input, repeated, gives each row its filter type and its bytes.
BuiltPng BuildPng(fuzz::Input& input) {
  const Layout layout = kLayouts[input.InRange(0, std::size(kLayouts) - 1)];
  uint32_t width = 1 + (input.Byte() | input.Byte() << 8) % 320;
  uint32_t height = 1 + (input.Byte() | input.Byte() << 8) % 320;
  uint8_t interlace = input.Byte() & 1;
  bool transparency = (input.Byte() & 1) && layout.colour != 4 && layout.colour != 6;
  int entries = input.InRange(1, std::min(256, 1 << layout.depth));
  int transparent = input.InRange(1, entries);
  ByteBuffer data = input.Rest();
  size_t next = 0;
  auto take = [&] { return data.empty() ? uint8_t{0} : data[next++ % data.size()]; };

  ByteBuffer png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  ByteBuffer header;
  PutBigEndian(header, width);
  PutBigEndian(header, height);
  header.insert(header.end(), {layout.depth, layout.colour, 0, 0, interlace});
  PutChunk(png, "IHDR", header);
  if (layout.colour == 3) PutChunk(png, "PLTE", ByteBuffer(3 * entries, 0x5A));
  if (transparency) {
    size_t length = layout.colour == 3 ? transparent : layout.colour == 0 ? 2 : 6;
    ByteBuffer values(length);
    for (uint8_t& v : values) v = take();
    if (layout.depth < 16 && layout.colour != 3) {  // values within the bit depth
      for (size_t k = 0; k < length; k += 2) {
        values[k] = 0;
        values[k + 1] &= static_cast<uint8_t>((1 << layout.depth) - 1);
      }
    }
    PutChunk(png, "tRNS", values);
  }
  ByteBuffer rows;
  for (int p = interlace ? 0 : 7; p < (interlace ? 7 : 8); ++p) {
    const uint32_t x0 = kPasses[p][0], y0 = kPasses[p][1], dx = kPasses[p][2], dy = kPasses[p][3];
    uint32_t passWidth = width > x0 ? (width - x0 + dx - 1) / dx : 0;
    uint32_t passHeight = height > y0 ? (height - y0 + dy - 1) / dy : 0;
    size_t rowBytes = (size_t{passWidth} * layout.samples * layout.depth + 7) / 8;
    for (uint32_t y = 0; passWidth > 0 && y < passHeight; ++y) {
      rows.push_back(take() % 5);
      for (size_t k = 0; k < rowBytes; ++k) rows.push_back(take());
    }
  }
  uLongf packedSize = compressBound(rows.size());
  ByteBuffer packed(packedSize);
  FUZZ_CHECK(compress2(packed.data(), &packedSize, rows.data(), rows.size(), 9) == Z_OK);
  packed.resize(packedSize);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});
  PixelFormat format = layout.colour == 4 || layout.colour == 6 || transparency ? PixelFormat::kRgba
                       : layout.colour == 0                                     ? PixelFormat::kGrey
                                                                                : PixelFormat::kRgb;
  return {png, width, height, format};
}

// Returns whether the bytes decoded, else why not.
bool CheckDecode(const ByteBuffer& bytes, std::string& error) {
  std::optional<PixelBuffer> picture = platform::DecodePngBytes(bytes, &error);
  if (!picture) {
    FUZZ_CHECK(!error.empty());
    return false;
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
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  if (size == 0 || data[0] != 0x89) {
    fuzz::Input input(data, size);
    BuiltPng built = BuildPng(input);
    if (!CheckDecode(built.bytes, error)) {
      std::fprintf(stderr, "a valid PNG of %ux%u was refused: %s\n", built.width, built.height,
                   error.c_str());
      FUZZ_CHECK(!"a valid PNG must decode");
    }
    std::optional<PixelBuffer> picture = platform::DecodePngBytes(built.bytes);
    FUZZ_CHECK(picture->Width() == static_cast<int>(built.width) &&
               picture->Height() == static_cast<int>(built.height) &&
               picture->Format() == built.format);
    return 0;
  }
  ByteBuffer bytes(data, data + size);
  CheckDecode(bytes, error);
  ByteBuffer repaired = WithRightChecksums(bytes);
  if (repaired != bytes) CheckDecode(repaired, error);
  return 0;
}
