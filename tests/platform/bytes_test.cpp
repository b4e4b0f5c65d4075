/*
 * Checks little-endian and single-byte reads at an offset, which report failure to the caller, and
 * the sequential reader, which ends the process instead.
 */
#include "platform/bytes.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Bytes, ReadsAtAnOffsetOnlyInsideTheBuffer) {
  ByteBuffer bytes = {0x01, 0x02, 0x03, 0x04, 0xFF, 0xFF, 0xFF, 0xFF};
  int32_t value = 7;
  EXPECT_TRUE(ReadInt32LE(bytes, 0, value));
  EXPECT_EQ(value, 0x04030201);
  EXPECT_TRUE(ReadInt32LE(bytes, 4, value));
  EXPECT_EQ(value, -1);
  // Set again so that the three refused reads can be shown to leave the caller's value alone.
  // Offset 5 fails because only three of the four bytes are left.
  value = 7;
  EXPECT_FALSE(ReadInt32LE(bytes, 5, value));
  EXPECT_FALSE(ReadInt32LE(bytes, -1, value));
  EXPECT_FALSE(ReadInt32LE(ByteBuffer{1, 2, 3}, 0, value));
  EXPECT_EQ(value, 7);
  uint8_t byte = 9;
  EXPECT_TRUE(ReadByteAt(bytes, 7, byte));
  EXPECT_EQ(byte, 0xFF);
  EXPECT_FALSE(ReadByteAt(bytes, 8, byte));
  EXPECT_FALSE(ReadByteAt(bytes, -1, byte));
}

TEST(BytesDeathTest, ReadingPastTheEndIsTheStreamFailure) {
  ByteBuffer bytes = {7, 8};
  // The reads past the end run in a child process, so the exit does not end the test program.
  EXPECT_EXIT(
      {
        ByteReader reader(bytes);
        reader.NextOrExit();
        reader.NextOrExit();
        reader.NextOrExit();
      },
      testing::ExitedWithCode(255), "^Error reading from stream\n$");
  ByteReader reader(bytes);
  EXPECT_EQ(reader.NextOrExit(), 7);
  EXPECT_EQ(reader.NextOrExit(), 8);
  EXPECT_EQ(reader.Remaining(), 0u);
}

}  // namespace
}  // namespace platform
