// What the fuzz targets share: a check that reports and aborts (so the fuzzer keeps the input),
// a reader of the input's leading bytes, a scratch folder for the readers that take paths and
// a current palette of 256 distinct colours for the converters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/bytes.h"

namespace fuzz {

[[noreturn]] void Fail(const char* condition, const char* file, int line);

#define FUZZ_CHECK(condition) ((condition) ? (void)0 : ::fuzz::Fail(#condition, __FILE__, __LINE__))

// The input front to back: small numbers from its first bytes, then the rest as data. A byte
// past the end reads as 0, so every input is a valid one.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  // A number from `low` to `high` (at most 256 values) out of one byte.
  int InRange(int low, int high) { return low + Byte() % (high - low + 1); }
  platform::ByteBuffer Rest();

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// `name` inside a fresh folder under the temporary folder, made at the first call and removed
// when the process ends normally; for the readers that take paths. Absolute, so the current
// directory (against which the fuzzer resolves its own arguments) stays as it is.
std::string ScratchPath(const std::string& name);

// Entry `index` (0 to 255) of the palette LoadTestPalette writes and makes current: opaque,
// red = index, green = (7 * index + 3) mod 256, blue = 255 - index.
uint32_t TestPaletteWord(int index);
void LoadTestPalette();

}  // namespace fuzz
