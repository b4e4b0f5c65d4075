// Raw texture levels for the tests: column by column, pixel (x, y) of a level H high at byte
// x * H + y.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace texshrink_test {

// Bytes that differ from their neighbours, so a sample taken from the wrong place shows.
inline std::vector<uint8_t> Counting(size_t length) {
  std::vector<uint8_t> bytes(length);
  for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
  return bytes;
}

inline uint8_t At(const std::vector<uint8_t>& level, int height, int x, int y) {
  return level[static_cast<size_t>(x) * height + y];
}

}  // namespace texshrink_test
