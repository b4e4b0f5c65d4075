/*
 * Reads and builds the binary level header and derives the sizes, suffixes and first level of an
 * asset's raw levels. ReadLevelHeader settles what the path is, reads the whole file and leaves
 * the fields to ParseLevelHeader; LevelHeaderBytes writes the same layout back. No state is kept
 * between calls.
 */
#include "assets/level_header.h"

#include <algorithm>

#include "assets/asset_header.h"
#include "assets/batch_report.h"
#include "platform/files.h"
#include "platform/text.h"

namespace assets {

std::optional<LevelHeader> ParseLevelHeader(const platform::ByteBuffer& bytes) {
  LevelHeader header;
  // Height precedes width in the bytes, the reverse of the struct. Values are not range-checked:
  // zero or negative sizes pass through, and LevelSizes raises them to 1.
  if (!platform::ReadInt32LE(bytes, 4, header.height) ||
      !platform::ReadInt32LE(bytes, 8, header.width)) {
    return std::nullopt;
  }
  return header;
}

std::optional<LevelHeader> ReadLevelHeader(const std::string& path, std::string& problem,
                                           LevelHeaderFault* fault) {
  // Each failure leaves through here, so `problem` and `fault` are set together; success touches
  // neither.
  auto fail = [&](LevelHeaderFault why, std::string text) -> std::optional<LevelHeader> {
    if (fault) *fault = why;
    problem = std::move(text);
    return std::nullopt;
  };
  platform::PathKind kind = platform::GetPathKind(path);
  if (kind == platform::PathKind::kBlocked) {
    return fail(LevelHeaderFault::kUnreadable, BlockedLookUpProblem(path));
  }
  if (kind == platform::PathKind::kMissing) {
    return fail(LevelHeaderFault::kMissing, "Level header '" + path + "' is missing.");
  }
  // A path that is no plain file is never opened; the empty result is told from a failed read by
  // `kind` below.
  std::optional<platform::ByteBuffer> bytes =
      kind == platform::PathKind::kFile ? platform::ReadWholeFile(path) : std::nullopt;
  if (!bytes) {
    return fail(kind == platform::PathKind::kFile ? LevelHeaderFault::kUnreadable
                                                  : LevelHeaderFault::kNotAFile,
                "Level header '" + path + "' cannot be read.");
  }
  std::optional<LevelHeader> header = ParseLevelHeader(*bytes);
  if (!header) {
    return fail(LevelHeaderFault::kTooShort,
                "'" + path + "' holds " + platform::IntToText(static_cast<int64_t>(bytes->size())) +
                    " bytes; a level header needs " + platform::IntToText(kLevelHeaderSize) + ".");
  }
  return header;
}

std::vector<uint8_t> LevelHeaderBytes(int32_t width, int32_t height) {
  std::vector<uint8_t> bytes(kLevelHeaderSize, 0);
  for (int b = 0; b < 4; ++b) {
    // Shifting as unsigned keeps negative sizes bit for bit. Height 258 gives bytes 2, 1, 0, 0.
    bytes[4 + b] = static_cast<uint8_t>(static_cast<uint32_t>(height) >> (8 * b));
    bytes[8 + b] = static_cast<uint8_t>(static_cast<uint32_t>(width) >> (8 * b));
  }
  return bytes;
}

std::array<LevelSize, kLevelCount> LevelSizes(int32_t width, int32_t height) {
  std::array<LevelSize, kLevelCount> sizes;
  LevelSize size{std::max(width, int32_t{1}), std::max(height, int32_t{1})};
  for (LevelSize& level : sizes) {
    // Stored before halving, so index 0 keeps the full size: 5 x 2 runs 5 x 2, 2 x 1, then 1 x 1.
    level = size;
    size = {std::max(size.width / 2, int32_t{1}), std::max(size.height / 2, int32_t{1})};
  }
  return sizes;
}

std::string LevelSuffix(int level) {
  return ".X" + platform::IntToText(level);
}

std::optional<int> FirstLevel(const std::string& type) {
  if (type == kSprite || type == kTexture) return 1;
  if (type == kFlat) return 2;
  return std::nullopt;
}

}  // namespace assets
