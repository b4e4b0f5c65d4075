#include "texshrink/decimate_level.h"

#include <limits>

namespace texshrink {
namespace {

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

// total += a * b, false when either step leaves 64 bits.
bool AddProduct(uint64_t& total, uint64_t a, uint64_t b) {
  if (b != 0 && a > kMax / b) return false;
  const uint64_t product = a * b;
  if (total > kMax - product) return false;
  total += product;
  return true;
}

}  // namespace

std::optional<uint64_t> DecimationSourceLength(int32_t sourceHeight, int32_t factor, int32_t width,
                                               int32_t height) {
  if (sourceHeight < 1 || factor < 1 || width < 1 || height < 1) return std::nullopt;
  const uint64_t hs = static_cast<uint64_t>(sourceHeight), f = static_cast<uint64_t>(factor);
  const uint64_t wt = static_cast<uint64_t>(width), ht = static_cast<uint64_t>(height);
  // Farthest read, at i = DL - 1 (whose column count i div Ht is Wt - 1), plus one.
  uint64_t length = 1;
  if (!AddProduct(length, f, wt * ht - 1)) return std::nullopt;
  uint64_t columnSkip = 0;
  if (!AddProduct(columnSkip, f - 1, hs)) return std::nullopt;
  if (!AddProduct(length, wt - 1, columnSkip)) return std::nullopt;
  return length;
}

std::optional<platform::ByteBuffer> DecimateLevel(const platform::ByteBuffer& source,
                                                  int32_t sourceHeight, int32_t factor,
                                                  int32_t width, int32_t height) {
  const std::optional<uint64_t> needed =
      DecimationSourceLength(sourceHeight, factor, width, height);
  if (!needed || *needed > source.size()) return std::nullopt;
  // From here every read lies inside the source, and the target (never longer than the
  // source) can be held.
  const size_t f = static_cast<size_t>(factor), ht = static_cast<size_t>(height);
  const size_t columns = static_cast<size_t>(width);
  const size_t columnStep = f * ht + (f - 1) * static_cast<size_t>(sourceHeight);
  platform::ByteBuffer target(columns * ht);
  size_t out = target.size();
  for (size_t column = 0; column < columns; ++column) {
    const size_t bottom = source.size() - 1 - column * columnStep;
    for (size_t row = 0; row < ht; ++row) target[--out] = source[bottom - row * f];
  }
  return target;
}

}  // namespace texshrink
