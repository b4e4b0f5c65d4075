// One smaller raw texture level built from a larger one by nearest-sample decimation. Raw
// levels run column by column (pixel (x, y) of a level H high is byte x * H + y), and both
// levels are counted from their last byte: target byte DL - 1 - i is source byte
//   SL - 1 - (f * i + (i div Ht) * (f - 1) * Hs)
// for a factor f, a source of SL bytes and Hs rows, a target of Wt x Ht = DL bytes. One target
// column on, the read moves f * Ht + (f - 1) * Hs bytes, so when Hs is not f * Ht the samples
// drift into the neighbouring source column; the game's own levels were built so, and they stay.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/bytes.h"

namespace texshrink {

// The source length every read needs: one more than the farthest read back from the last byte,
// which is the read of the target's first byte. Nothing when an argument is below 1 or the
// length does not fit 64 bits.
std::optional<uint64_t> DecimationSourceLength(int32_t sourceHeight, int32_t factor, int32_t width,
                                               int32_t height);

// The level of `width` x `height` bytes, or nothing when the source is shorter than
// DecimationSourceLength (a read would fall before its first byte).
std::optional<platform::ByteBuffer> DecimateLevel(const platform::ByteBuffer& source,
                                                  int32_t sourceHeight, int32_t factor,
                                                  int32_t width, int32_t height);

}  // namespace texshrink
