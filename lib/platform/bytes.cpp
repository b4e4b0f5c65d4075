/*
 * Reads bytes by offset or in sequence, checking bounds before each access.
 */
#include "platform/bytes.h"

#include "platform/program.h"

namespace platform {

bool ReadByteAt(const ByteBuffer& bytes, int64_t offset, uint8_t& out) {
  if (offset < 0 || static_cast<uint64_t>(offset) >= bytes.size()) return false;
  out = bytes[static_cast<size_t>(offset)];
  return true;
}

bool ReadInt32LE(const ByteBuffer& bytes, int64_t offset, int32_t& out) {
  // The size test must precede the subtraction, which is unsigned and would wrap for a buffer
  // under 4 bytes; with 10 bytes the last accepted offset is 6.
  if (offset < 0 || bytes.size() < 4 || static_cast<uint64_t>(offset) > bytes.size() - 4) {
    return false;
  }
  const uint8_t* p = bytes.data() + offset;
  out = static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                             uint32_t{p[3]} << 24);
  return true;
}

uint8_t ByteReader::NextOrExit() {
  if (pos_ >= bytes_.size()) StreamFailure();
  return bytes_[pos_++];
}

}  // namespace platform
