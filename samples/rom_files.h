// The ROM-side files of the sample pack.
//
// "DoomIIstrip.GBA": 3700 records of 64 bytes, no header. In each record:
//   bytes 24-27  signed 32-bit little-endian number: 0 marks a flat, else a sprite's identifier
//   bytes 56-63  the name, one byte a character, NUL padded
// Names in upper case are textures, names with lower-case letters sprites. The strip starts at
// byte 3080124 of the full ROM image, so a sprite header's OFFSET is 3080124 + 64 * record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace samples {

inline constexpr int kStripRecords = 3700;
inline constexpr int kRecordSize = 64;
inline constexpr int32_t kStripBase = 3080124;

struct StripRecord {
  int index;         // record position / 64
  std::string name;  // up to 8 characters, stored as given
  int32_t number;    // 0 for a flat
};

// Every record not listed is a filler texture ("WALL0001" ...), so only listed sprites get a
// header.
std::vector<uint8_t> BuildStrip(const std::vector<StripRecord>& records);

// The three lines the sprite indexer writes for a sprite whose first record is `firstRecord`
// and which folds `count` records.
std::string SpriteHeader(int firstRecord, int count);

// A small stand-in for the full ROM image: 256 KiB of palette-index art in rows of 256 bytes,
// the raw ROM viewer's default row width.
std::vector<uint8_t> BuildRomImage(const std::vector<uint8_t>& palette);

}  // namespace samples
