// The strip file "DoomIIstrip.GBA": a slice of the ROM image that opens with a table of
// StripRecordCount records of 64 bytes (RomDirRecord), record i at byte i * 64, no header:
//   bytes  0-23  not read
//   bytes 24-27  number, signed 32-bit little-endian: 0 marks a flat, else the sprite identifier
//   bytes 28-55  not read
//   bytes 56-63  name, one character a byte (code = byte value), NULs anywhere
// Bytes after the table are not read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/bytes.h"

namespace romcarve {

inline constexpr const char* kStripFile = "DoomIIstrip.GBA";
inline constexpr int StripRecordCount = 3700;

struct RomDirRecord {
  static constexpr int kSize = 64;
  static constexpr int kNumberAt = 24;
  static constexpr int kNameAt = 56;
  static constexpr int kNameLength = 8;
};

inline constexpr int64_t kRecordTableBytes = int64_t{StripRecordCount} * RomDirRecord::kSize;

// The strip read whole; nothing when it is missing, unreadable or shorter than the table, and
// `problem` then holds the error line naming the file.
std::optional<platform::ByteBuffer> LoadStrip(std::string& problem);

// The eight name characters of the record at `position`, NULs included, and its number. A read
// outside the strip ends the program through the stream failure; LoadStrip's size check keeps
// every record of the table inside.
std::string RawNameOrExit(const platform::ByteBuffer& strip, int64_t position);
int32_t RecordNumberOrExit(const platform::ByteBuffer& strip, int64_t position);

// The raw name less every "*", space and NUL (oldName), letters as stored.
std::string PlainName(const std::string& rawName);

// Kind texts, compared and written as they stand.
inline constexpr const char* kFlat = "Flat";
inline constexpr const char* kTexture = "Texture";
inline constexpr const char* kSprite = "Sprite";

struct RecordClass {
  std::string kind;
  int32_t identifier = 0;  // the number for a sprite, else 0
};

RecordClass ClassRecord(int32_t number, const std::string& oldName);

// Phase 1: every record in order, named, classed and folded into GorvaneList. A strip shorter
// than the table ends the program through the stream failure.
void FoldRecordsOrExit(const platform::ByteBuffer& strip);

}  // namespace romcarve
