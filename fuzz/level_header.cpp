// The level header and the eight level sizes over any bytes, from the bytes and from a file.
#include "assets/level_header.h"

#include <array>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

// Goes from the highest byte down, so the byte at `offset` ends up lowest: 78 56 34 12 gives
// 0x12345678. The caller must ensure that four bytes are there.
int32_t LittleEndianAt(const uint8_t* data, size_t offset) {
  uint32_t value = 0;
  for (int k = 3; k >= 0; --k) value = value << 8 | data[offset + k];
  int32_t result;
  // Copies the bit pattern, so FF FF FF FF becomes -1.
  std::memcpy(&result, &value, sizeof result);
  return result;
}

void CheckSizes(int32_t width, int32_t height) {
  std::array<assets::LevelSize, assets::kLevelCount> sizes = assets::LevelSizes(width, height);
  FUZZ_CHECK(sizes[0].width == (width < 1 ? 1 : width));
  FUZZ_CHECK(sizes[0].height == (height < 1 ? 1 : height));
  for (int k = 1; k < assets::kLevelCount; ++k) {
    const assets::LevelSize& above = sizes[k - 1];
    const assets::LevelSize& level = sizes[k];
    FUZZ_CHECK(level.width >= 1 && level.height >= 1);
    // Half of the level above, rounded down, but never below 1.
    FUZZ_CHECK(level.width == 1 ? above.width <= 3
                                : level.width * 2 + above.width % 2 == above.width);
    // A level of 1 may follow 1, 2 or 3, as 1 / 2 = 0 is raised to 1. Otherwise doubling and
    // adding the lost remainder must restore the level above: 5 gives 2, and 2 * 2 + 1 = 5.
    FUZZ_CHECK(level.height == 1 ? above.height <= 3
                                 : level.height * 2 + above.height % 2 == above.height);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::ByteBuffer bytes(data, data + size);
  std::optional<assets::LevelHeader> header = assets::ParseLevelHeader(bytes);
  FUZZ_CHECK(header.has_value() == (size >= assets::kLevelHeaderSize));
  if (header) {
    // Height is stored before width. Both reads rely on the check above, which ties a parsed
    // header to a long enough input.
    FUZZ_CHECK(header->height == LittleEndianAt(data, 4));
    FUZZ_CHECK(header->width == LittleEndianAt(data, 8));
    CheckSizes(header->width, header->height);
  }

  static const std::string written = fuzz::ScratchPath("level.h");
  static const std::string spelled = fuzz::ScratchPath("LEVEL.H");  // matched ignoring case
  // The paths are static, so each input overwrites the file the previous one left.
  FUZZ_CHECK(platform::WriteWholeFile(written, bytes));
  std::string problem;
  std::optional<assets::LevelHeader> read = assets::ReadLevelHeader(spelled, problem);
  FUZZ_CHECK(read.has_value() == header.has_value());
  if (read) {
    FUZZ_CHECK(read->width == header->width && read->height == header->height);
  } else {
    // The message must quote the path as it was asked for, not as the file is spelled on disk,
    // along with the exact byte count.
    FUZZ_CHECK(problem == "'" + spelled + "' holds " +
                              platform::IntToText(static_cast<int64_t>(size)) +
                              " bytes; a level header needs 12.");
  }
  return 0;
}
