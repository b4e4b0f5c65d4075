// Level decimation with any source height, width and height (small, or any 32-bit value), a
// factor from 2 to 128 and a source of any length up to kLongestSource: most often the length
// the reads need give or take two bytes, so the refusal's edge is always near. A level must be
// built exactly when every read lies inside the source, and then hold the source bytes the
// closed form names, worked out here on its own.
#include "texshrink/decimate_level.h"

#include <cstring>
#include <optional>

#include "fuzz_support.h"

using platform::ByteBuffer;
using texshrink::DecimateLevel;
using texshrink::DecimationSourceLength;

namespace {

constexpr uint64_t kLongestSource = uint64_t{1} << 18;

int32_t Size(fuzz::Input& input, bool wide) {
  if (!wide) return input.InRange(-1, 70);
  uint32_t bits = 0;
  for (int k = 0; k < 4; ++k) bits = bits << 8 | input.Byte();
  int32_t value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// One more than the farthest read, or nothing when an argument is below 1.
std::optional<unsigned __int128> NeededLength(int32_t hs, int32_t f, int32_t wt, int32_t ht) {
  if (hs < 1 || f < 1 || wt < 1 || ht < 1) return std::nullopt;
  using Wide = unsigned __int128;
  const Wide dl = Wide(wt) * Wide(ht);
  return 1 + Wide(f) * (dl - 1) + Wide(wt - 1) * Wide(f - 1) * Wide(hs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input input(data, size);
  const uint8_t shape = input.Byte();
  const int32_t hs = Size(input, shape & 1), wt = Size(input, shape & 2),
                ht = Size(input, shape & 4);
  const int32_t factor = input.InRange(2, 128);
  const std::optional<unsigned __int128> needed = NeededLength(hs, factor, wt, ht);

  uint64_t length = 0;
  if (shape & 8 || !needed) {
    for (int k = 0; k < 3; ++k) length = length << 8 | input.Byte();
    length %= kLongestSource + 1;
  } else {
    const int delta = input.InRange(-2, 2);
    if (*needed + 2 > kLongestSource) return 0;
    const int64_t wanted = static_cast<int64_t>(*needed) + delta;
    length = wanted > 0 ? static_cast<uint64_t>(wanted) : 0;
  }
  const ByteBuffer rest = input.Rest();
  ByteBuffer source(length);
  for (uint64_t k = 0; k < length; ++k) {
    const uint8_t salt = rest.empty() ? 0 : rest[k % rest.size()];
    source[k] = static_cast<uint8_t>(k * 151 ^ k >> 8 ^ k >> 16) + salt;
  }

  const std::optional<uint64_t> counted = DecimationSourceLength(hs, factor, wt, ht);
  if (needed && *needed <= UINT64_MAX) {
    FUZZ_CHECK(counted && *counted == *needed);
  } else {
    FUZZ_CHECK(!counted);
  }

  const std::optional<ByteBuffer> target = DecimateLevel(source, hs, factor, wt, ht);
  FUZZ_CHECK(target.has_value() == (needed && *needed <= length));
  if (!target) return 0;
  const uint64_t dl = uint64_t(wt) * uint64_t(ht), f = uint64_t(factor);
  FUZZ_CHECK(target->size() == dl);
  for (uint64_t i = 0; i < dl; ++i) {
    const uint64_t back = f * i + (i / uint64_t(ht)) * (f - 1) * uint64_t(hs);
    FUZZ_CHECK((*target)[dl - 1 - i] == source[length - 1 - back]);
  }
  return 0;
}
