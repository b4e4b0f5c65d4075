/*
 * Turns fuzz input into PNG files that follow the format, and mends the checksums of damaged ones.
 * The PngMaker constructor draws every choice and fills unfiltered rows packed as PNG stores them;
 * after that nothing changes, so File can be called repeatedly for the same pixels. File writes
 * the chunks in order and gets the image bytes from ImageData, which picks out each pass's pixels
 * and filters them row by row before zlib packs the result. WithRightChecksums works on its own,
 * on any bytes.
 */
#include "png_builder.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace fuzz {
namespace {

using platform::ByteBuffer;

struct Layout {
  uint8_t colour, depth, samples;
};
// The pairs of colour type and bit depth that PNG allows, with the samples per pixel, so one input
// byte cannot pick an illegal pair.
constexpr Layout kLayouts[] = {{0, 1, 1}, {0, 2, 1},  {0, 4, 1},  {0, 8, 1}, {0, 16, 1},
                               {2, 8, 3}, {2, 16, 3}, {3, 1, 1},  {3, 2, 1}, {3, 4, 1},
                               {3, 8, 1}, {4, 8, 2},  {4, 16, 2}, {6, 8, 4}, {6, 16, 4}};

// First column, first row, column step and row step: the seven passes of Adam7, then the one
// pass of a picture that is not interlaced.
constexpr uint32_t kPasses[8][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                    {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}, {0, 0, 1, 1}};

uint32_t BigEndianAt(const ByteBuffer& bytes, size_t at) {
  return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 |
         bytes[at + 3];
}

void PutBigEndian(ByteBuffer& out, uint32_t value) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(value >> (24 - 8 * k)));
}

void PutChunk(ByteBuffer& out, const char* type, const ByteBuffer& body) {
  PutBigEndian(out, static_cast<uint32_t>(body.size()));
  // Taken after the length is written, because the CRC leaves the length out.
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  PutBigEndian(out, static_cast<uint32_t>(crc32(0, out.data() + start, out.size() - start)));
}

// Copies pixel `from` of `source` to pixel `to` of `target`, `bits` bits a pixel.
void CopyPixel(const ByteBuffer& source, size_t from, ByteBuffer& target, size_t to, int bits) {
  if (bits % 8 == 0) {
    std::copy_n(source.begin() + from * bits / 8, bits / 8, target.begin() + to * bits / 8);
    return;
  }
  // Pixels under 8 bits are packed from the high bit down: at 2 bits, pixel 5 starts at bit 10,
  // which is mask 0x20 of byte 1. Bits are only ever set, so the target must start zeroed.
  for (int b = 0; b < bits; ++b) {
    size_t in = from * bits + b, out = to * bits + b;
    if (source[in / 8] & (0x80 >> (in % 8))) target[out / 8] |= 0x80 >> (out % 8);
  }
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b. For a = 10, b = 20, c =
// 12 the estimate is 18, so b wins.
uint8_t Paeth(int a, int b, int c) {
  int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// The row as written with filter type `filter`, `above` being the row before it in its pass.
ByteBuffer Filter(const ByteBuffer& row, const ByteBuffer& above, uint8_t filter, size_t step) {
  ByteBuffer out = {filter};
  for (size_t i = 0; i < row.size(); ++i) {
    // Left, above and above left, `step` bytes apart; neighbours outside the picture count as 0.
    int a = i >= step ? row[i - step] : 0, b = above[i], c = i >= step ? above[i - step] : 0;
    int predicted = filter == 1   ? a
                    : filter == 2 ? b
                    : filter == 3 ? (a + b) / 2
                    : filter == 4 ? Paeth(a, b, c)
                                  : 0;
    // Wraps modulo 256, which the decoder's addition undoes: 5 - 10 is stored as 251.
    out.push_back(static_cast<uint8_t>(row[i] - predicted));
  }
  return out;
}

}  // namespace

PngMaker::PngMaker(Input& input, uint32_t maxSide) {
  const Layout layout = kLayouts[input.InRange(0, std::size(kLayouts) - 1)];
  colour_ = layout.colour, depth_ = layout.depth, samples_ = layout.samples;
  width_ = 1 + (input.Byte() | input.Byte() << 8) % maxSide;
  height_ = 1 + (input.Byte() | input.Byte() << 8) % maxSide;
  // Types 4 and 6 already carry alpha, and PNG forbids a tRNS chunk for them.
  bool transparency = (input.Byte() & 1) && colour_ != 4 && colour_ != 6;
  // The cap matters at depth 16, where 1 << depth_ exceeds the 256 values InRange can draw. Both
  // counts are drawn for every colour type, so the bytes that follow keep their meaning.
  int entries = input.InRange(1, std::min(256, 1 << depth_));
  int transparent = input.InRange(1, entries);
  for (int n = input.InRange(1, 8); n > 0; --n) filters_.push_back(input.Byte() % 5);
  ByteBuffer data = input.Rest();
  size_t next = 0;
  auto take = [&] { return data.empty() ? uint8_t{0} : data[next++ % data.size()]; };

  if (colour_ == 3) {
    palette_.resize(3 * entries);
    for (uint8_t& v : palette_) v = take();
  }
  if (transparency) {
    // One alpha per palette entry, possibly for fewer entries than the palette has; otherwise one
    // 16-bit value per grey or RGB sample.
    transparency_.resize(colour_ == 3 ? transparent : colour_ == 0 ? 2 : 6);
    for (uint8_t& v : transparency_) v = take();
    if (depth_ < 16 && colour_ != 3) {  // 16-bit values within the bit depth
      for (size_t k = 0; k < transparency_.size(); k += 2) {
        transparency_[k] = 0;
        transparency_[k + 1] &= static_cast<uint8_t>((1 << depth_) - 1);
      }
    }
  }
  size_t rowBytes = (size_t{width_} * samples_ * depth_ + 7) / 8;
  rows_.assign(height_, ByteBuffer(rowBytes));
  for (ByteBuffer& row : rows_) {
    for (uint8_t& v : row) v = take();
    // Bits past the last pixel are not pixels; the interlaced file cannot carry them.
    if (int spare = static_cast<int>(rowBytes * 8 - size_t{width_} * samples_ * depth_)) {
      // Five 2-bit pixels use 10 of 16 bits, so spare is 6 and the mask 0xC0 keeps the top two
      // bits.
      row.back() &= static_cast<uint8_t>(0xFF << spare);
    }
  }
}

platform::PixelFormat PngMaker::Format() const {
  if (colour_ == 4 || colour_ == 6 || !transparency_.empty()) return platform::PixelFormat::kRgba;
  return colour_ == 0 ? platform::PixelFormat::kGrey : platform::PixelFormat::kRgb;
}

ByteBuffer PngMaker::ImageData(bool interlaced) const {
  const int bits = samples_ * depth_;
  // Filters work on bytes, so pixels smaller than a byte use the previous byte as their left
  // neighbour.
  const size_t step = std::max(1, bits / 8);
  ByteBuffer data;
  size_t written = 0;
  for (int p = interlaced ? 0 : 7; p < (interlaced ? 7 : 8); ++p) {
    const uint32_t x0 = kPasses[p][0], y0 = kPasses[p][1], dx = kPasses[p][2], dy = kPasses[p][3];
    // Rounds up: width 5 has (5 - 4 + 7) / 8 = 1 column in the second pass. The comparison comes
    // first because the unsigned subtraction would wrap.
    uint32_t passWidth = width_ > x0 ? (width_ - x0 + dx - 1) / dx : 0;
    // A pass without columns must add nothing, not even filter bytes.
    if (passWidth == 0) continue;
    size_t rowBytes = (size_t{passWidth} * bits + 7) / 8;
    // Each pass is filtered as a picture of its own, so its first row sees zeros above.
    ByteBuffer above(rowBytes, 0);
    for (uint32_t y = y0; y < height_; y += dy) {
      ByteBuffer row(rowBytes, 0);
      for (uint32_t k = 0; k < passWidth; ++k) CopyPixel(rows_[y], x0 + k * dx, row, k, bits);
      ByteBuffer filtered = Filter(row, above, filters_[written++ % filters_.size()], step);
      data.insert(data.end(), filtered.begin(), filtered.end());
      // Keeps the unfiltered row, since prediction uses the decoded bytes.
      above = row;
    }
  }
  return data;
}

ByteBuffer PngMaker::File(bool interlaced) const {
  ByteBuffer png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  ByteBuffer header;
  PutBigEndian(header, width_);
  PutBigEndian(header, height_);
  header.insert(header.end(), {depth_, colour_, 0, 0, static_cast<uint8_t>(interlaced)});
  PutChunk(png, "IHDR", header);
  // PNG wants PLTE before tRNS, and both before IDAT.
  if (!palette_.empty()) PutChunk(png, "PLTE", palette_);
  if (!transparency_.empty()) PutChunk(png, "tRNS", transparency_);
  ByteBuffer rows = ImageData(interlaced);
  uLongf packedSize = compressBound(rows.size());
  ByteBuffer packed(packedSize);
  FUZZ_CHECK(compress2(packed.data(), &packedSize, rows.data(), rows.size(), 6) == Z_OK);
  // compress2 has replaced the upper bound in packedSize with the real length.
  packed.resize(packedSize);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});
  return png;
}

// Chunks after the signature: length, type, data, CRC of type and data.
ByteBuffer WithRightChecksums(ByteBuffer bytes) {
  for (size_t at = 8; at + 12 <= bytes.size();) {
    uint32_t length = BigEndianAt(bytes, at);
    // Subtracting from the size avoids overflow with a huge length; the loop condition keeps the
    // result from going below zero. A chunk running past the end stops the walk, and the rest
    // stays as it was.
    if (length > bytes.size() - at - 12) break;
    size_t end = at + 8 + length;
    uint32_t crc = static_cast<uint32_t>(crc32(0, bytes.data() + at + 4, length + 4));
    for (int k = 0; k < 4; ++k) bytes[end + k] = static_cast<uint8_t>(crc >> (24 - 8 * k));
    at = end + 4;
  }
  return bytes;
}

}  // namespace fuzz
