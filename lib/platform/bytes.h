// Byte buffers and the two ways the programs read them: at an offset within bounds, and one
// byte after another with the stream failure at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

using ByteBuffer = std::vector<uint8_t>;

// False, leaving `out` alone, when the value does not lie wholly inside the buffer.
bool ReadByteAt(const ByteBuffer& bytes, int64_t offset, uint8_t& out);
bool ReadInt32LE(const ByteBuffer& bytes, int64_t offset, int32_t& out);

// Reads the buffer front to back; reading past its end is the stream failure, which ends the
// program ("Error reading from stream", status 255).
class ByteReader {
 public:
  explicit ByteReader(const ByteBuffer& bytes) : bytes_(bytes) {}
  uint8_t NextOrExit();
  size_t Remaining() const { return bytes_.size() - pos_; }

 private:
  const ByteBuffer& bytes_;
  size_t pos_ = 0;
};

}  // namespace platform
