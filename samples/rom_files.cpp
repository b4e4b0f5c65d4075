/*
 * Builds the strip, a sprite's header text and the ROM image in memory and leaves writing them to
 * the caller.
 */
#include "rom_files.h"

#include <cstdio>

#include "sample_art.h"
#include "sample_palette.h"

namespace samples {
namespace {

// The index must lie in 0 to kStripRecords - 1, as it becomes a byte offset directly.
void PutRecord(std::vector<uint8_t>& strip, int index, const std::string& name, int32_t number) {
  size_t at = static_cast<size_t>(index) * kRecordSize;
  uint32_t n = static_cast<uint32_t>(number);
  for (int b = 0; b < 4; ++b) strip[at + 24 + b] = static_cast<uint8_t>(n >> (8 * b));
  for (int c = 0; c < 8; ++c) {
    // The zeros matter when a shorter name replaces a filler: without them "door1" over "WALL0002"
    // would read "door1002".
    strip[at + 56 + c] = c < static_cast<int>(name.size()) ? static_cast<uint8_t>(name[c]) : 0;
  }
}

}  // namespace

std::vector<uint8_t> BuildStrip(const std::vector<StripRecord>& records) {
  std::vector<uint8_t> strip(static_cast<size_t>(kStripRecords) * kRecordSize, 0);
  for (int i = 0; i < kStripRecords; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "WALL%04d", i % 10000);
    PutRecord(strip, i, name, 1000 + i);
  }
  // Written after the fillers so that listed records replace them; of two with one index, the last
  // stays.
  for (const StripRecord& r : records) PutRecord(strip, r.index, r.name, r.number);
  return strip;
}

std::string SpriteHeader(int firstRecord, int count) {
  return "TYPE: Sprite\r\nOFFSET: " + std::to_string(kStripBase + kRecordSize * firstRecord) +
         "\r\nCOUNT: " + std::to_string(count) + "\r\n";
}

std::vector<uint8_t> BuildRomImage(const std::vector<uint8_t>& palette) {
  constexpr int kRow = 256, kRows = 1024;
  std::vector<uint8_t> rom;
  rom.reserve(static_cast<size_t>(kRow) * kRows);
  auto append = [&rom](const std::vector<uint8_t>& bytes) {
    rom.insert(rom.end(), bytes.begin(), bytes.end());
  };
  append(RenderRows(TitleScreen(), kRow, 128));
  // One band of 16 rows for each ramp, shades running left to right.
  append(
      RenderRows([](double u, double v) { return Shade(Ramp(v * 16), int(u * 16)); }, kRow, 256));
  append(RenderRows(TechWall(false), kRow, 128));
  append(palette);
  while (rom.size() < size_t{kRow} * kRows) {
    append(RenderRows(FloorTiles(rom.size() / kRow % 2 == 0), kRow, 64));
  }
  // With a palette of 768 bytes, or 3 rows, eight floors reach row 1027, so the last 3 rows are
  // cut.
  rom.resize(size_t{kRow} * kRows);
  return rom;
}

}  // namespace samples
