#include "platform/resize.h"

#include <cmath>
#include <vector>

namespace platform {
namespace {

// Where target sample i reads along one axis: the two source samples and the weight of the
// second.
struct Tap {
  int first;
  int second;
  double weight;
};

std::vector<Tap> Taps(int sourceSize, int targetSize) {
  const float scale = static_cast<float>(sourceSize) / static_cast<float>(targetSize);
  std::vector<Tap> taps(static_cast<size_t>(targetSize));
  for (int i = 0; i < targetSize; ++i) {
    const float position = static_cast<float>((i + 0.5) * static_cast<double>(scale) - 0.5);
    const double floored = std::floor(static_cast<double>(position));
    Tap& tap = taps[static_cast<size_t>(i)];
    if (floored < 0) {
      tap = {0, 0, 0.0};
    } else if (floored >= sourceSize - 1) {
      tap = {sourceSize - 1, sourceSize - 1, 0.0};
    } else {
      const int index = static_cast<int>(floored);
      tap = {index, index + 1, static_cast<double>(position) - floored};
    }
  }
  return taps;
}

}  // namespace

// Grey and RGB are resampled channel by channel as they are: their RGBA form would carry the
// same grey in red, green and blue and a constant alpha of 255, which interpolates to itself.
PixelBuffer ResizeBilinear(const PixelBuffer& source, int width, int height) {
  PixelBuffer target(width, height, source.Format());
  const int channels = source.Channels();
  const std::vector<Tap> columns = Taps(source.Width(), width);
  const std::vector<Tap> rows = Taps(source.Height(), height);
  for (int y = 0; y < height; ++y) {
    const Tap& row = rows[static_cast<size_t>(y)];
    const uint8_t* upper = source.Row(row.first);
    const uint8_t* lower = source.Row(row.second);
    uint8_t* out = target.Row(y);
    for (int x = 0; x < width; ++x) {
      const Tap& column = columns[static_cast<size_t>(x)];
      const size_t left = static_cast<size_t>(column.first) * channels;
      const size_t right = static_cast<size_t>(column.second) * channels;
      for (int c = 0; c < channels; ++c) {
        const double p00 = upper[left + c], p10 = upper[right + c];
        const double p01 = lower[left + c], p11 = lower[right + c];
        const double top = p00 + (p10 - p00) * column.weight;
        const double bottom = p01 + (p11 - p01) * column.weight;
        const double v = top + (bottom - top) * row.weight;
        *out++ = static_cast<uint8_t>(static_cast<int>(v));
      }
    }
  }
  return target;
}

}  // namespace platform
