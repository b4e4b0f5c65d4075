/*
 * Checks the decoding of a level header, first from bytes in memory with `ParseLevelHeader`, then
 * from a file with `ReadLevelHeader`, which also words the problem when there is no header to
 * return.
 */
#include <gtest/gtest.h>

#include "assets/level_header.h"
#include "support/temp_dir.h"

namespace assets {
namespace {

using platform::ByteBuffer;

ByteBuffer Header(uint32_t height, uint32_t width, size_t tail = 0) {
  // Four differing filler bytes come first, so a height read from offset 0 instead of 4 gives a
  // wrong number.
  ByteBuffer bytes = {0xAA, 0xBB, 0xCC, 0xDD};
  for (uint32_t value : {height, width}) {
    // Lowest byte first: 0x01020304 is stored as 04 03 02 01.
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<uint8_t>(value >> (8 * k)));
  }
  bytes.resize(bytes.size() + tail, 0xEE);
  return bytes;
}

TEST(LevelHeaderBytes, ReadsHeightAtFourAndWidthAtEightSignedLittleEndian) {
  struct Case {
    ByteBuffer bytes;
    int32_t width, height;
  };
  const Case cases[] = {
      {Header(20, 37), 37, 20},
      {Header(0x01020304, 0x0A0B0C0D, 9), 0x0A0B0C0D, 0x01020304},  // the tail is not read
      {Header(0xFFFFFFFD, 0x80000000), INT32_MIN, -3},
  };
  for (const Case& c : cases) {
    std::optional<LevelHeader> header = ParseLevelHeader(c.bytes);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, c.width);
    EXPECT_EQ(header->height, c.height);
  }
}

TEST(LevelHeaderBytes, FewerThanTwelveBytesHoldNoHeader) {
  ByteBuffer full = Header(20, 37);
  // Sizes 0 to 11 are cut from a valid header, so length alone is the reason for the refusal.
  for (size_t size = 0; size < 12; ++size) {
    EXPECT_FALSE(ParseLevelHeader(ByteBuffer(full.begin(), full.begin() + size))) << size;
  }
}

TEST(LevelHeaderBytes, ReadingAFileNamesItAndWhatIsWrong) {
  testing_support::TempDir dir(true);
  dir.Write("SPRITE/TROOA1.H", Header(20, 37));
  dir.Write("SPRITE/SHORT.H", ByteBuffer(7, 1));
  dir.MakeFolder("SPRITE/FOLDER.H");
  std::string problem;
  // Case and separator differ from the path written above, and the file must still be found.
  std::optional<LevelHeader> header = ReadLevelHeader("sprite\\trooa1.h", problem);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->width, 37);
  EXPECT_EQ(header->height, 20);
  struct Case {
    const char* path;
    const char* problem;
  };
  const Case cases[] = {
      {"SPRITE\\SHORT.H", "'SPRITE\\SHORT.H' holds 7 bytes; a level header needs 12."},
      {"SPRITE\\FOLDER.H", "Level header 'SPRITE\\FOLDER.H' cannot be read."},
      {"SPRITE\\NONE.H", "Level header 'SPRITE\\NONE.H' is missing."},
  };
  for (const Case& c : cases) {
    // Emptied so that the text compared below can only come from this call.
    problem.clear();
    EXPECT_FALSE(ReadLevelHeader(c.path, problem)) << c.path;
    EXPECT_EQ(problem, c.problem);
  }
}

}  // namespace
}  // namespace assets
