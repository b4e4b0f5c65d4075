// The level header "<NAME>.H" beside the raw levels of a sprite, texture or flat. Binary:
//   bytes 0-3   not read
//   bytes 4-7   height of level 1, signed 32-bit little-endian
//   bytes 8-11  width of level 1, signed 32-bit little-endian
//   bytes 12-   not read
// Level k + 1 halves level k per axis by integer division, never below 1.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/bytes.h"

namespace assets {

inline constexpr int kLevelCount = 8;
inline constexpr int kLevelHeaderSize = 12;

struct LevelHeader {
  int32_t width = 0;
  int32_t height = 0;
};

// The two fields of a header's bytes; nothing when there are fewer than 12.
std::optional<LevelHeader> ParseLevelHeader(const platform::ByteBuffer& bytes);

// Why a level header gave no sizes.
enum class LevelHeaderFault { kMissing, kNotAFile, kUnreadable, kTooShort };

// Nothing when the header is missing, unreadable (also behind a folder that cannot be read) or
// shorter than 12 bytes; `problem` then says which, naming the path ("'decompile\SPRITE\TROOA1.H'
// holds 7 bytes; a level header needs 12."), and `fault`, when given, tells it to a caller that
// treats the cases apart.
std::optional<LevelHeader> ReadLevelHeader(const std::string& path, std::string& problem,
                                           LevelHeaderFault* fault = nullptr);

// The 12 bytes of a level header (bytes 0-3 zero), for the tools that make raw graphics.
std::vector<uint8_t> LevelHeaderBytes(int32_t width, int32_t height);

struct LevelSize {
  int32_t width = 1;
  int32_t height = 1;
};

// Sizes of levels 1 to 8 (index 0 is level 1); a width or height below 1 counts as 1.
std::array<LevelSize, kLevelCount> LevelSizes(int32_t width, int32_t height);

// The file-name suffix of level k (1 to 8): ".X1" ... ".X8".
std::string LevelSuffix(int level);

// The first level an asset type keeps, its levels running on to kLevelCount: 1 for sprites and
// textures, 2 for flats (the game keeps no level 1 of a flat); nothing for a type without levels.
std::optional<int> FirstLevel(const std::string& type);

}  // namespace assets
